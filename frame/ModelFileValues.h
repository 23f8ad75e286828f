#pragma once
// The values of the binary model files (32-bit little-endian integers, one-byte flags, 8-byte
// doubles, length-prefixed Windows-1252 strings), the whole-file load and the atomic save, and
// the conversions between texts and numbers.
#include <QByteArray>
#include <QString>
#include <cstdint>

// Collects a file in memory; SaveFileAtomically puts it on disk in one step.
class BinWriter {
 public:
  void writeInt32(std::int32_t v);
  void writeInt64(std::int64_t v);
  void writeBool(bool v) { buf_.append(v ? '\1' : '\0'); }
  void writeDouble(double v);
  void writeBytes(const QByteArray& bytes) { buf_.append(bytes); }
  const QByteArray& data() const { return buf_; }
  qsizetype size() const { return buf_.size(); }

 private:
  QByteArray buf_;
};

// Reads a file held in memory from the front. Reading past the end raises IOError::PastEnd.
class BinReader {
 public:
  explicit BinReader(QByteArray data) : data_(std::move(data)) {}
  std::int32_t readInt32();
  std::int64_t readInt64();
  bool readBool();
  double readDouble();
  QByteArray readBytes(qsizetype n);
  void skip(qsizetype n);
  qsizetype pos() const { return pos_; }
  qsizetype remaining() const { return data_.size() - pos_; }
  bool atEnd() const { return pos_ >= data_.size(); }
  // A count of items that each take at least minBytes; raises the read error when the rest of
  // the file cannot hold that many, so a damaged count never becomes a huge allocation.
  std::int32_t readCount(qsizetype minBytesPerItem);

 private:
  const char* take(qsizetype n);
  QByteArray data_;
  qsizetype pos_ = 0;
};

void WriteLStr(BinWriter& file, const QString& text);
void ReadLStr(BinReader& file, QString& text);
QString ReadLStr(BinReader& file);

// Whole files. Load raises IOError when the file cannot be read; save writes through a
// temporary file and replaces the old one only when everything was written.
QByteArray LoadFileBytes(const QString& path);
void SaveFileAtomically(const QString& path, const QByteArray& bytes);

// Conversions.
bool TryStrToInt32(const QString& text, std::int32_t& value);
bool TryStrToInt32Strict(const QString& text, std::int32_t& value);
bool TryStrToFloatDot(const QString& text, double& value);
QString CommaToPoint(const QString& text);
QString PadRight(const QString& text, int n);
// Up to 15 significant digits, "." as decimal point, no trailing zeros, "1E20" and "1E-5".
QString FloatToStrDot(double v);
