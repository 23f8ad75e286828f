#pragma once
// The text of a script while it is written: kept in memory with CR LF line ends, encoded once
// to the code page and saved in one piece, so a failed save leaves the earlier script as it was.
#include <QByteArray>
#include <QString>

namespace L {

class ScriptFile {
 public:
  // java: framed pieces become parts of a Java string literal and are escaped; slashComments:
  // comment lines need "// " in front to stand inside Java code (systems without "/*" comments).
  explicit ScriptFile(bool java = false, bool slashComments = false) : Java(java), SlashComments(java && slashComments) {}

  void reserve(qsizetype characters) { Text.reserve(characters); }
  // Text as it stands, no line end.
  void put(const QString& text) { Text += text; }
  // Prefix, the piece (escaped in the Java variant), suffix; no line end.
  void framed(const QString& prefix, const QString& piece, const QString& suffix);
  void framedLine(const QString& prefix, const QString& piece, const QString& suffix) {
    framed(prefix, piece, suffix);
    endLine();
  }
  void line(const QString& text) {
    put(text);
    endLine();
  }
  // A line of the system's comment syntax, outside any frame.
  void commentLine(const QString& text);
  void endLine() { Text += QStringLiteral("\r\n"); }

  bool isJava() const { return Java; }
  const QString& text() const { return Text; }
  // The text in the code page; characters outside it become "?".
  QByteArray bytes() const;
  // Saves the whole text under that name; a failure raises the I/O error and leaves any
  // earlier file untouched.
  void save(const QString& fileName) const;

  // \, ", CR and LF as a Java string literal writes them.
  static QString JavaEscape(const QString& text);

 private:
  bool Java;
  bool SlashComments;
  QString Text;
};

}  // namespace L
