#pragma once
// Definition files are Windows-1252 text read line by line: a line ends at LF (a CR before it
// is dropped); a number is the first item after blanks and line ends, and the rest of its line is
// skipped. Past the end, lines read as "" and numbers as 0. A line longer than the longest string
// of a file is the read error.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class IOError;
class QFile;

namespace catalog {

class DefTextReader {
 public:
  // fileName, when given, is named in the read error.
  explicit DefTextReader(QByteArray bytes, QString fileName = {});
  // Reads the file in pieces, only as far as its lines are asked for, so a huge or damaged file
  // costs no more than the lines read. Raises IOError when the file cannot be opened.
  static DefTextReader OfFile(const QString& path);
  DefTextReader(DefTextReader&&) noexcept;
  ~DefTextReader();
  bool atEnd();
  QString readLine();
  // Raises IOError when the item is not a decimal int32.
  std::int32_t readNumberLine();

 private:
  // Appends the next piece of the file to data_; false at its end.
  bool more();
  // Counts n more bytes of the current line; the read error when it grows too long.
  void lengthen(qsizetype n);
  // The read error e, naming the file when its name is known.
  [[noreturn]] void fail(const IOError& e) const;
  QByteArray data_;
  qsizetype pos_ = 0;
  qsizetype lineSoFar_ = 0;  // bytes of the current line consumed before pos_
  std::unique_ptr<QFile> file_;
  QString path_;
};

// The whole text of a file: every line ended by CR LF, in Windows-1252.
QByteArray JoinDefLines(const QStringList& lines);

// The leading integer of the first line, after blanks; false when the line holds none.
bool FirstLineNumber(const QByteArray& bytes, std::int32_t& number);

}  // namespace catalog
