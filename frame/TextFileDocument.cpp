/*
 * Keeps the text file as code-page bytes, one byte per character, each line closed by CR LF;
 * text() decodes them and save writes them in one step.
 */
#include "frame/TextFileDocument.h"

#include "frame/ModelFileValues.h"
#include "platform/Codec.h"

void TextFileDocument::typeLine(const QString& text) {
  const qsizetype start = bytes_.size();
  bytes_.resize(start + text.size());
  char* d = bytes_.data() + start;
  for (QChar c : text) *d++ = codec::ToAnsiChar(c);
  bytes_ += "\r\n";
}

QString TextFileDocument::text() const { return codec::FromAnsi(bytes_); }

void TextFileDocument::save(const QString& path) const { SaveFileAtomically(path, bytes()); }
