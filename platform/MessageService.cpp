/*
 * Supplies the headless fallback service and the global slot that selects the active one, so
 * CurrentMessageService never returns null.
 */
#include "platform/MessageService.h"

#include <cstdio>

namespace {

class HeadlessService final : public MessageService {
 public:
  void box(Icon icon, const QString& caption, const QString& text) override {
    std::fprintf(stderr, "%s: %s: %s\n", icon == Icon::Error ? "error" : "warning",
                 qUtf8Printable(caption), qUtf8Printable(text));
  }
  void messageWindow(const QString& caption, const QString& text) override {
    // A message window prints as a warning line.
    box(Icon::Warning, caption, text);
  }
  // Questions give the neutral answer without asking: no, cancel, empty text; askOverwrite keeps
  // its default and so declines too.
  bool askYesNo(const QString&, const QString&, std::uint16_t) override { return false; }
  int askYesNoCancel(const QString&, const QString&, std::uint16_t) override { return kIdCancel; }
  QString inputText(const QString&, const QString&, const QString&) override { return {}; }
  QString inputName(const QString&, const QString&, const QString&) override { return {}; }
};

HeadlessService g_headless;
MessageService* g_service = nullptr;

}  // namespace

void InstallMessageService(MessageService* service) { g_service = service; }

MessageService* CurrentMessageService() { return g_service ? g_service : &g_headless; }
