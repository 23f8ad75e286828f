#pragma once
// Builds model-file bytes for fixtures, independent of the program's writers: 32-bit little-endian
// integers, one-byte flags, 8-byte doubles, length-prefixed Windows-1252 strings.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

class ByteBuilder {
 public:
  ByteBuilder& i32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_.append(char((u >> (8 * i)) & 0xFF));
    return *this;
  }
  ByteBuilder& i64(std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) bytes_.append(char((u >> (8 * i)) & 0xFF));
    return *this;
  }
  ByteBuilder& b(bool v) {
    bytes_.append(v ? '\1' : '\0');
    return *this;
  }
  ByteBuilder& f64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    return i64(static_cast<std::int64_t>(u));
  }
  // Latin-1 text; enough for fixtures (use raw() for other bytes).
  ByteBuilder& str(const QString& s) {
    const QByteArray a = s.toLatin1();
    i32(static_cast<std::int32_t>(a.size()));
    bytes_.append(a);
    return *this;
  }
  ByteBuilder& raw(const QByteArray& a) {
    bytes_.append(a);
    return *this;
  }
  ByteBuilder& append(const ByteBuilder& other) { return raw(other.bytes_); }
  const QByteArray& bytes() const { return bytes_; }
  qsizetype size() const { return bytes_.size(); }

 private:
  QByteArray bytes_;
};
