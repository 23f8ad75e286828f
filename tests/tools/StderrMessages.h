#pragma once
// The message service of the headless tools: every box goes to standard error as its caption,
// its text and an empty line; questions get their neutral answer.
#include <QString>
#include <cstdio>

#include "platform/MessageService.h"

namespace tools {

inline void Print(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

class StderrMessages final : public MessageService {
 public:
  void box(Icon, const QString& caption, const QString& text) override { show(caption, text); }
  void messageWindow(const QString& caption, const QString& text) override { show(caption, text); }
  bool askYesNo(const QString& caption, const QString& text, std::uint16_t) override {
    show(caption, text);
    return false;
  }
  int askYesNoCancel(const QString& caption, const QString& text, std::uint16_t) override {
    show(caption, text);
    return kIdCancel;
  }
  QString inputText(const QString&, const QString&, const QString&) override { return QString(); }
  QString inputName(const QString&, const QString&, const QString&) override { return QString(); }

 private:
  static void show(const QString& caption, const QString& text) {
    Print(caption + u'\n' + QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + QStringLiteral("\n\n"));
  }
};

}  // namespace tools
