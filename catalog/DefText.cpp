#include "catalog/DefText.h"

#include "frame/ModelFileValues.h"
#include "platform/Codec.h"
#include "platform/IOError.h"

namespace catalog {

namespace {

// The error of a number item that is no number.
IOError BadNumber() { return IOError::Code(106); }

bool ParseInt32(const QByteArray& item, std::int32_t& value) {
  bool ok = false;
  const qlonglong v = item.toLongLong(&ok, 10);
  if (!ok || v < INT32_MIN || v > INT32_MAX) return false;
  // toLongLong takes surrounding blanks and a plus sign; the item never holds blanks here.
  value = static_cast<std::int32_t>(v);
  return true;
}

}  // namespace

DefTextReader DefTextReader::OfFile(const QString& path) { return DefTextReader(LoadFileBytes(path), path); }

QString DefTextReader::readLine() {
  if (atEnd()) return QString();
  qsizetype end = data_.indexOf('\n', pos_);
  const qsizetype next = end < 0 ? data_.size() : end + 1;
  if (end < 0) end = data_.size();
  qsizetype stop = end;
  if (stop > pos_ && data_.at(stop - 1) == '\r') --stop;
  const QString line = codec::FromAnsi(data_.constData() + pos_, stop - pos_);
  pos_ = next;
  return line;
}

std::int32_t DefTextReader::readNumberLine() {
  while (!atEnd() && static_cast<unsigned char>(data_.at(pos_)) <= ' ') ++pos_;
  if (atEnd()) return 0;
  const qsizetype begin = pos_;
  while (!atEnd() && static_cast<unsigned char>(data_.at(pos_)) > ' ') ++pos_;
  std::int32_t value = 0;
  if (!ParseInt32(data_.mid(begin, pos_ - begin), value)) {
    if (fileName_.isEmpty()) throw BadNumber();
    throw IOError::InFile(BadNumber().text(), fileName_);
  }
  readLine();  // the rest of the number's line
  return value;
}

QByteArray JoinDefLines(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    out += codec::ToAnsi(line);
    out += "\r\n";
  }
  return out;
}

bool FirstLineNumber(const QByteArray& bytes, std::int32_t& number) {
  qsizetype end = bytes.indexOf('\n');
  if (end < 0) end = bytes.size();
  qsizetype b = 0;
  while (b < end && (bytes.at(b) == ' ' || bytes.at(b) == '\t')) ++b;
  qsizetype e = b;
  while (e < end && static_cast<unsigned char>(bytes.at(e)) > ' ') ++e;
  return e > b && ParseInt32(bytes.mid(b, e - b), number);
}

}  // namespace catalog
