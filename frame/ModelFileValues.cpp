/*
 * Encodes the model files' values: little-endian integers, doubles as their 64-bit pattern and
 * length-prefixed Windows-1252 strings. BinWriter collects bytes and, when made for a device,
 * passes them on in pieces of about 256 KiB. BinReader reads from memory or in chunks from a
 * device: base_ is the stream offset of its buffer and pos_ the place within it, and every read
 * goes through take. The file-level functions open only regular files, save through AtomicFile,
 * and keep a model's file name in step with saves and loads that may fail.
 */
#include "frame/ModelFileValues.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/Codec.h"
#include "platform/IOError.h"
#include "platform/NativeName.h"

// ---- writing

namespace {
// Pieces handed to a device: large enough for few writes, small enough to stay in the cache.
constexpr qsizetype kSinkChunk = 256 * 1024;
}  // namespace

void BinWriter::flush() {
  if (!sink_ || buf_.isEmpty()) return;
  // sent_ grows only by what the device took, so size() stays the total written.
  if (sink_->write(buf_) != buf_.size()) throw WriteFailure(*sink_);
  sent_ += buf_.size();
  buf_.resize(0);  // keeps the block for the next piece
}

char* BinWriter::grow(qsizetype n) {
  // Flushes once the buffer reaches a piece, so with a device the buffer stays near kSinkChunk
  // plus n; without one it holds the whole file.
  if (sink_ && buf_.size() >= kSinkChunk) flush();
  const qsizetype old = buf_.size();
  // Doubling the capacity, or reserving enough for old + n + 256, keeps millions of small writes
  // cheap on average.
  if (buf_.capacity() - old < n) buf_.reserve(std::max<qsizetype>(2 * buf_.capacity(), old + n + 256));
  buf_.resize(old + n);
  return buf_.data() + old;
}

void BinWriter::writeInt32(std::int32_t v) {
  // The cast makes negatives wrap: -1 is written as FF FF FF FF, and 0x01020304 as 04 03 02 01 on
  // any host.
  const auto u = static_cast<std::uint32_t>(v);
  char* b = grow(4);
  b[0] = char(u & 0xFF);
  b[1] = char((u >> 8) & 0xFF);
  b[2] = char((u >> 16) & 0xFF);
  b[3] = char(u >> 24);
}

void BinWriter::writeInt64(std::int64_t v) {
  const auto u = static_cast<std::uint64_t>(v);
  char* b = grow(8);
  for (int i = 0; i < 8; ++i) b[i] = char((u >> (8 * i)) & 0xFF);
}

void BinWriter::writeBytes(const QByteArray& bytes) {
  if (bytes.isEmpty()) return;
  std::memcpy(grow(bytes.size()), bytes.constData(), static_cast<size_t>(bytes.size()));
}

void BinWriter::writeDouble(double v) {
  std::uint64_t u;
  // The bit pattern goes out as a 64-bit little-endian integer; readDouble reverses this.
  std::memcpy(&u, &v, 8);
  writeInt64(static_cast<std::int64_t>(u));
}

// ---- reading

BinReader::BinReader(QIODevice* source)
    : source_(source), base_(0), total_(static_cast<qsizetype>(source->size() - source->pos())) {
  // A file device's name is used in the message of readVersion.
  if (auto* file = qobject_cast<QFileDevice*>(source)) fileName_ = file->fileName();
}

void BinReader::fill(qsizetype n) {
  // Large files are read in pieces into one reused block: a whole-file buffer costs more in
  // fresh memory pages than in parsing.
  constexpr qsizetype kChunk = 256 * 1024;
  // The unread tail moves to the front and base_ advances by pos_, so pos() is unchanged. For
  // example, with 4 bytes left at pos_ 262140 and n 8, those 4 move to the front and reading goes
  // on until at least 8 bytes are held.
  const qsizetype keep = data_.size() - pos_;
  if (keep > 0) std::memmove(data_.data(), data_.constData() + pos_, static_cast<size_t>(keep));
  base_ += pos_;
  pos_ = 0;
  const qsizetype room = std::max(n, kChunk);
  data_.resize(room);
  qsizetype have = keep;
  while (have < n) {
    const qint64 got = source_->read(data_.data() + have, room - have);
    // A device error is code 100; an early end of the device is the read error.
    if (got < 0) throw IOError::Code(100);
    if (got == 0) throw IOError::PastEnd();
    have += static_cast<qsizetype>(got);
  }
  data_.resize(have);
}

void BinReader::pastEnd() {
  // Puts the position at the end, so atEnd() holds and any further read fails too.
  pos_ = total_ - base_;
  throw IOError::PastEnd();
}

const char* BinReader::take(qsizetype n) {
  // Checked against the whole stream first, so fill never waits for bytes the stream cannot have.
  if (n < 0 || n > remaining()) pastEnd();
  // The pointer returned is good only until the next take, since fill moves the buffer.
  if (n > 0 && pos_ + n > data_.size()) fill(n);
  const char* p = data_.constData() + pos_;
  pos_ += n;
  return p;
}

std::int32_t BinReader::readInt32() {
  const auto* p = reinterpret_cast<const unsigned char*>(take(4));
  // Only the top byte is widened first: an unsigned char promoted to int and shifted by 24 could
  // pass the range of int.
  const std::uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
  return static_cast<std::int32_t>(u);
}

std::int64_t BinReader::readInt64() {
  const auto* p = reinterpret_cast<const unsigned char*>(take(8));
  std::uint64_t u = 0;
  // Built from the most significant byte, p[7], down.
  for (int i = 7; i >= 0; --i) u = (u << 8) | p[i];
  return static_cast<std::int64_t>(u);
}

bool BinReader::readBool() { return *take(1) != 0; }

double BinReader::readDouble() {
  const auto u = static_cast<std::uint64_t>(readInt64());
  double v;
  std::memcpy(&v, &u, 8);
  return v;
}

QByteArray BinReader::readBytes(qsizetype n) {
  const char* p = take(n);
  return QByteArray(p, n);
}

QString BinReader::readAnsi(qsizetype n) {
  // Refused before take, so even a length the file could hold is rejected when it is above the
  // limit.
  if (n > kLongestFileString) pastEnd();
  return codec::FromAnsi(take(n), n);
}

void BinReader::skip(qsizetype n) { take(n); }

std::int32_t BinReader::readCount(qsizetype minBytesPerItem) {
  const std::int32_t n = readInt32();
  if (n < 0 && refuseNegative_) throw IOError(QStringLiteral("Ungültige Anzahl %1").arg(n));
  // Division avoids overflow: a count of 1000 with 8 bytes each and 4000 bytes left gives 4000/8 =
  // 500 < 1000, the read error. A negative count is returned as it is unless refused.
  if (n > 0 && minBytesPerItem > 0 && static_cast<qsizetype>(n) > remaining() / minBytesPerItem) pastEnd();
  return n;
}

std::int32_t BinReader::readVersion(std::int32_t newest, const QString& what) {
  const std::int32_t version = readInt32();
  if (version > newest) {
    const QString file = fileName_.isEmpty() ? QStringLiteral("Die Datei") : QStringLiteral("Die Datei ") + fileName_;
    throw IOError(file + QStringLiteral(" stammt von einer neueren Programmversion und wird nicht gelesen:\r\n") +
                  what + QStringLiteral(" hat die Version %1, gelesen werden Versionen bis %2.").arg(version).arg(newest));
  }
  return version;
}

std::int32_t ReadRecordVersion(BinReader& file, std::int32_t newest, const QString& what) {
  return file.readVersion(newest, what);
}

void SaveUnderNameGuarded(QString& fileName, bool& noName, const QString& newName,
                          const std::function<void()>& save) {
  const QString previousName = fileName;
  const bool previousNoName = noName;
  // The new name is in place while save runs, so the save writes under it; on a failure the old
  // name and flag come back.
  fileName = newName;
  noName = false;
  try {
    save();
  } catch (...) {
    fileName = previousName;
    noName = previousNoName;
    throw;
  }
}

bool OpenFileGuarded(QString& fileName, bool& noName, const QString& name, const std::function<bool()>& load) {
  fileName = name;
  noName = false;
  bool read = false;
  try {
    read = load();
  } catch (...) {
    // What was read so far must never be saved over the file it came from.
    fileName.clear();
    noName = true;
    throw;
  }
  // A refused read leaves no name either, just like a failed one.
  if (!read) {
    fileName.clear();
    noName = true;
  }
  return read;
}

void WriteLStr(BinWriter& file, const QString& text) {
  const QByteArray bytes = codec::ToAnsi(text);
  // The length is the count of encoded bytes, not of characters; empty text writes only the 0.
  file.writeInt32(static_cast<std::int32_t>(bytes.size()));
  if (!bytes.isEmpty()) file.writeBytes(bytes);
}

void ReadLStr(BinReader& file, QString& text) {
  const std::int32_t n = file.readInt32();
  // A length of 0 or below gives empty text and reads nothing more.
  if (n <= 0) {
    text.clear();
    return;
  }
  text = file.readAnsi(n);
}

QString ReadLStr(BinReader& file) {
  QString s;
  ReadLStr(file, s);
  return s;
}

// ---- whole files

namespace {

// Why a name that exists is no file to read; empty for a regular file (or a link to one).
QString NotARegularFile(const QByteArray& native) {
  struct stat st {};
  // stat follows links; when stat fails the open below reports the real error, such as code 2 for
  // a missing file.
  if (::stat(native.constData(), &st) != 0 || S_ISREG(st.st_mode)) return QString();
  if (S_ISDIR(st.st_mode)) return QStringLiteral("Der Name bezeichnet einen Ordner, keine Datei");
  if (S_ISFIFO(st.st_mode)) return QStringLiteral("Der Name bezeichnet eine Pipe (FIFO), keine Datei");
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("Der Name bezeichnet ein Gerät, keine Datei");
  return QStringLiteral("Der Name bezeichnet keine gewöhnliche Datei");
}

}  // namespace

void OpenFileForReading(QFile& f) {
  // Only regular files are opened: a FIFO would block until something writes into it, and a
  // device or folder holds nothing of ours.
  const QString path = f.fileName();
  const QByteArray native = nativename::Encode(path);
  const QString refused = NotARegularFile(native);
  if (!refused.isEmpty()) throw IOError::OnFile(5, path, refused);
  if (nativename::QtCanName(path)) {
    if (!f.open(QIODevice::ReadOnly))
      throw IOError::OnFile(f.error() == QFileDevice::OpenError && !f.exists() ? 2 : 5, path, f.errorString());
    return;
  }
  // A name Qt cannot spell is opened by its system name (the device then forgets the name).
  const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    throw IOError::OnFile(error == ENOENT ? 2 : 5, path, QString::fromLocal8Bit(std::strerror(error)));
  }
  // AutoCloseHandle gives the descriptor to the file; when the open fails it is closed here.
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw IOError::OnFile(5, path, f.errorString());
  }
}

QByteArray LoadFileBytes(const QString& path) {
  QFile f(path);
  OpenFileForReading(f);
  QByteArray bytes = f.readAll();
  // readAll returns what it got, so read errors show only through error().
  if (f.error() != QFileDevice::NoError) throw IOError::OnFile(100, path, f.errorString());
  return bytes;
}

void SaveFileAtomically(const QString& path, const std::function<void(BinWriter&)>& write) {
  SaveFileAtomically(path, [&](QIODevice& device) {
    BinWriter out(&device);
    write(out);
    // Sends the last piece, smaller than kSinkChunk, to the device before the atomic save
    // finishes.
    out.flush();
  });
}
