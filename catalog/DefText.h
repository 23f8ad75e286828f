#pragma once
// Definition files are Windows-1252 text read line by line: a line ends at LF (a CR before it
// is dropped); a number is the first item after blanks and line ends, and the rest of its line is
// skipped. Past the end, lines read as "" and numbers as 0.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace catalog {

class DefTextReader {
 public:
  // fileName is named in the read error.
  explicit DefTextReader(QByteArray bytes, QString fileName = {})
      : data_(std::move(bytes)), fileName_(std::move(fileName)) {}
  // The whole file; raises IOError when it cannot be read.
  static DefTextReader OfFile(const QString& path);
  bool atEnd() const { return pos_ >= data_.size(); }
  QString readLine();
  // Raises IOError when the item is not a decimal int32.
  std::int32_t readNumberLine();

 private:
  QByteArray data_;
  QString fileName_;
  qsizetype pos_ = 0;
};

// The whole text of a file: every line ended by CR LF, in Windows-1252.
QByteArray JoinDefLines(const QStringList& lines);

// The leading integer of the first line, after blanks; false when the line holds none.
bool FirstLineNumber(const QByteArray& bytes, std::int32_t& number);

}  // namespace catalog
