#pragma once
// The values of the binary model files (32-bit little-endian integers, one-byte flags, 8-byte
// doubles, length-prefixed Windows-1252 strings), the whole-file load and the atomic save.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/AtomicFile.h"  // the one way files are written
#include "platform/NumberText.h"  // the text and number conversions the file values use

class QFile;
class QIODevice;

// The longest string a model, definition or copy file may hold. The program writes none longer
// (its strings are names, types and texts typed into dialogs), so a longer one is damage and is
// refused before anything is allocated for it.
constexpr qsizetype kLongestFileString = 16 * 1024 * 1024;

// Collects a file in memory; SaveFileAtomically puts it on disk in one step. A writer made for a
// device hands what it collected on to that device in pieces, so a large file never sits in
// memory whole.
class BinWriter {
 public:
  BinWriter() = default;
  explicit BinWriter(QIODevice* sink) : sink_(sink) {}
  // Sends the collected bytes to the device; IOError when it takes them not all.
  void flush();
  void writeInt32(std::int32_t v);
  void writeInt64(std::int64_t v);
  void writeBool(bool v) { *grow(1) = v ? '\1' : '\0'; }
  void writeDouble(double v);
  void writeBytes(const QByteArray& bytes);
  // Without a device: everything written.
  const QByteArray& data() const { return buf_; }
  // Everything written, sent on or not.
  qsizetype size() const { return sent_ + buf_.size(); }

 private:
  // Room for n more bytes at the end; models of many thousand tables make millions of small
  // writes, so these must not go through QByteArray::append.
  char* grow(qsizetype n);
  QByteArray buf_;
  QIODevice* sink_ = nullptr;
  qsizetype sent_ = 0;
};

// Reads a file held in memory, or a device in pieces, from the front. Reading past the end
// raises IOError::PastEnd.
class BinReader {
 public:
  explicit BinReader(QByteArray data) : data_(std::move(data)), total_(data_.size()) {}
  // From the device's current position to its end; the device must stay open meanwhile.
  explicit BinReader(QIODevice* source);
  std::int32_t readInt32();
  std::int64_t readInt64();
  bool readBool();
  double readDouble();
  QByteArray readBytes(qsizetype n);
  // n bytes of Windows-1252 text, decoded straight from the read buffer; above
  // kLongestFileString the read error.
  QString readAnsi(qsizetype n);
  void skip(qsizetype n);
  qsizetype pos() const { return base_ + pos_; }
  qsizetype remaining() const { return total_ - pos(); }
  bool atEnd() const { return remaining() <= 0; }
  // A count of items that each take at least minBytes; raises the read error when the rest of
  // the file cannot hold that many, so a damaged count never becomes a huge allocation.
  std::int32_t readCount(qsizetype minBytesPerItem);
  // From now on a count below 0 raises the read error too; model files have always read such a
  // count as none, but a copy file that holds one is damaged.
  void refuseNegativeCounts() { refuseNegative_ = true; }
  // The version that starts a record or block. One newer than the program writes is refused
  // with its own error naming the file and what, rather than parsed with an older layout.
  std::int32_t readVersion(std::int32_t newest, const QString& what);
  // The file named in errors; a reader made for a file device takes the device's name.
  void setFileName(const QString& name) { fileName_ = name; }

 private:
  const char* take(qsizetype n);
  // The read error; nothing more is read after it.
  [[noreturn]] void pastEnd();
  // Makes n bytes from the current position available in data_.
  void fill(qsizetype n);
  QByteArray data_;
  qsizetype pos_ = 0;          // in data_
  QIODevice* source_ = nullptr;
  qsizetype base_ = 0;         // stream offset of data_[0]
  qsizetype total_ = 0;        // stream length
  QString fileName_;
  bool refuseNegative_ = false;
};

// Reads the version that starts a record: BinReader::readVersion, naming what was refused.
std::int32_t ReadRecordVersion(BinReader& file, std::int32_t newest,
                               const QString& what = QStringLiteral("Ein Datensatz"));

void WriteLStr(BinWriter& file, const QString& text);
void ReadLStr(BinReader& file, QString& text);
QString ReadLStr(BinReader& file);

// Whole files. Load raises IOError when the file cannot be read, and for anything but a
// regular file (a FIFO, device or folder) without opening it, so nothing blocks; save writes
// through a temporary file and replaces the old one only when everything was written.
QByteArray LoadFileBytes(const QString& path);
// Opens a file for reading, with the errors of LoadFileBytes.
void OpenFileForReading(QFile& file);
// SaveFileAtomically for a file that write produces piece by piece.
void SaveFileAtomically(const QString& path, const std::function<void(BinWriter&)>& write);

// A model's file name kept in step with a save or load that may fail part-way: on failure the
// previous name (or none, after a load) is put back and the failure travels on.
void SaveUnderNameGuarded(QString& fileName, bool& noName, const QString& newName,
                          const std::function<void()>& save);
// True when load read the file; a refused or failed read leaves no file name behind.
bool OpenFileGuarded(QString& fileName, bool& noName, const QString& name, const std::function<bool()>& load);
