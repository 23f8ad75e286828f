#pragma once
// Windows-1252 at every file and clipboard boundary. All 256 bytes round-trip; a character
// outside the code page is written as "?". Case changes follow the code page's own tables.
#include <QByteArray>
#include <QString>

namespace codec {

QString FromAnsi(const QByteArray& bytes);
QString FromAnsi(const char* data, qsizetype size);
QByteArray ToAnsi(const QString& text);

// One character, for callers that work byte by byte. Returns '?' for unmapped characters.
char ToAnsiChar(QChar c);
QChar FromAnsiChar(unsigned char b);

// Upper and lower case by the code page: a-z, the accented letters, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ pair up;
// ß, µ and characters outside the code page stay as they are.
QChar AnsiUpper(QChar c);
QChar AnsiLower(QChar c);
QString AnsiUpperCase(const QString& s);
QString AnsiLowerCase(const QString& s);

}  // namespace codec
