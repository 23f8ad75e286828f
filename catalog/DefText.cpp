#include "catalog/DefText.h"

#include <QFile>

#include <algorithm>

#include "frame/ModelFileValues.h"
#include "platform/Codec.h"
#include "platform/IOError.h"

namespace catalog {

namespace {

// A definition file is read this many bytes at a time.
constexpr qsizetype kPiece = 64 * 1024;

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

DefTextReader::DefTextReader(QByteArray bytes, QString fileName)
    : data_(std::move(bytes)), path_(std::move(fileName)) {}
DefTextReader::DefTextReader(DefTextReader&&) noexcept = default;
DefTextReader::~DefTextReader() = default;

DefTextReader DefTextReader::OfFile(const QString& path) {
  DefTextReader reader{QByteArray()};
  reader.file_ = std::make_unique<QFile>(path);
  OpenFileForReading(*reader.file_);
  reader.path_ = path;
  return reader;
}

bool DefTextReader::more() {
  if (!file_) return false;
  // What was read is dropped; only the line under way stays.
  if (pos_ > 0) {
    data_.remove(0, pos_);
    pos_ = 0;
  }
  const qsizetype held = data_.size();
  // A long line grows the buffer by doubling: resize alone copies it for every piece.
  if (data_.capacity() < held + kPiece) data_.reserve(std::max(2 * data_.capacity(), held + kPiece));
  data_.resize(held + kPiece);
  const qint64 got = file_->read(data_.data() + held, kPiece);
  if (got < 0) throw IOError::OnFile(100, path_, file_->errorString());
  data_.resize(held + static_cast<qsizetype>(got));
  if (got == 0) file_.reset();
  return got > 0;
}

void DefTextReader::fail(const IOError& e) const {
  if (path_.isEmpty()) throw e;
  throw IOError::InFile(e.text(), path_);
}

void DefTextReader::lengthen(qsizetype n) {
  lineSoFar_ += n;
  if (lineSoFar_ > kLongestFileString) fail(IOError::PastEnd());
}

bool DefTextReader::atEnd() { return pos_ >= data_.size() && !more(); }

QString DefTextReader::readLine() {
  if (atEnd()) return QString();
  qsizetype end = data_.indexOf('\n', pos_);
  while (end < 0) {
    const qsizetype held = data_.size() - pos_;
    // Too long already, even if its last byte is a CR that will be dropped.
    if (lineSoFar_ + held > kLongestFileString + 1) fail(IOError::PastEnd());
    if (!more()) break;
    end = data_.indexOf('\n', pos_ + held);
  }
  const qsizetype next = end < 0 ? data_.size() : end + 1;
  if (end < 0) end = data_.size();
  qsizetype stop = end;
  if (stop > pos_ && data_.at(stop - 1) == '\r') --stop;
  lengthen(stop - pos_);
  const QString line = codec::FromAnsi(data_.constData() + pos_, stop - pos_);
  pos_ = next;
  lineSoFar_ = 0;
  return line;
}

std::int32_t DefTextReader::readNumberLine() {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  // Blanks and line ends before the item, a piece at a time.
  while (!atEnd()) {
    const char* d = data_.constData();
    qsizetype stop = pos_;
    while (stop < data_.size() && blank(d[stop]) && d[stop] != '\n') ++stop;
    lengthen(stop - pos_);
    pos_ = stop;
    if (pos_ == data_.size()) continue;
    if (d[pos_] != '\n') break;
    lineSoFar_ = 0;
    ++pos_;
  }
  if (atEnd()) return 0;
  QByteArray item;
  while (!atEnd() && !blank(data_.at(pos_))) {
    const char* d = data_.constData();
    qsizetype stop = pos_;
    while (stop < data_.size() && !blank(d[stop])) ++stop;
    lengthen(stop - pos_);
    item.append(d + pos_, stop - pos_);
    pos_ = stop;
  }
  std::int32_t value = 0;
  if (!ParseInt32(item, value)) fail(BadNumber());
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
