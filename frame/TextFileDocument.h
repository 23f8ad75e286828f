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
  void typeLine(const QString& text) override {
    text_ += text;
    text_ += QStringLiteral("\r\n");
  }
  void mark() override { text_ += QStringLiteral("\r\n"); }
  void setFont(const DocFont&) override {}

  const QString& text() const { return text_; }
  // The text in the code page; characters outside it become "?".
  QByteArray bytes() const;
  // The whole file in one step; a failure raises the I/O error and leaves an earlier file.
  void save(const QString& path) const;

 private:
  QString text_;
};
