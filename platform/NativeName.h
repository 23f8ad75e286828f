#pragma once
// File names as the system stores them (bytes) and as the program holds them (QString). Qt
// reads every name as UTF-8 and cannot reach a file whose name holds other bytes (a Latin-1
// "ä" saved by an older program, say). Here bytes that form valid UTF-8 are read as such, and
// every other byte b becomes the lone surrogate U+DC00 + b, which turns back into b: any name
// the system hands over names the same file again.
#include <QByteArray>
#include <QString>

namespace nativename {

QString Decode(const QByteArray& bytes);
QByteArray Encode(const QString& name);
// True when Qt's own file classes can reach the name (it holds no such byte).
bool QtCanName(const QString& name);
// True when the name exists (a link counts by its target).
bool Exists(const QString& name);
// The current folder as the system names it; QDir::currentPath() loses the bytes that are not
// UTF-8. Empty when the system cannot tell it.
QString CurrentFolder();

}  // namespace nativename
