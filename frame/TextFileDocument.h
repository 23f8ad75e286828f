#pragma once
// The documentation as a plain text file: each line typed is one line, a mark an empty line;
// blocks and fonts have no meaning here. Lines end with CR LF; line breaks inside a text stay
// as they are.
#include <QByteArray>
#include <QString>

#include "platform/Document.h"

class TextFileDocument final : public WordDocument {
 public:
  void newBlock() override {}
  void typeLine(const QString& text) override;
  void mark() override { bytes_ += "\r\n"; }
  void setFont(const DocFont&) override {}

  // The text as the file will hold it.
  QString text() const;
  // The text in the code page; characters outside it become "?".
  const QByteArray& bytes() const { return bytes_; }
  // The whole file in one step; a failure raises the I/O error and leaves an earlier file.
  void save(const QString& path) const;

 private:
  // Kept in the code page as typed: half the size of the text, which keeps a large project's
  // document below the allocator's mapping threshold, so its memory is reused from call to call.
  QByteArray bytes_;
};
