#include "frame/TextFileDocument.h"

#include "frame/ModelFileValues.h"
#include "platform/Codec.h"

QByteArray TextFileDocument::bytes() const { return codec::ToAnsi(text_); }

void TextFileDocument::save(const QString& path) const { SaveFileAtomically(path, bytes()); }
