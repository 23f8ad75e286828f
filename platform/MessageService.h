#pragma once
// Every box, question and input of the program goes through the installed message service:
// the widget one in the program, a recording one in tests, none in headless runs.
#include <QString>
#include <cstdint>

class MessageService {
 public:
  enum class Icon { Error, Warning };
  virtual ~MessageService() = default;

  virtual void box(Icon icon, const QString& caption, const QString& text) = 0;
  // A window of its own that stays in front of the main window and does not block; one per call.
  virtual void messageWindow(const QString& caption, const QString& text) = 0;
  // Title "Bestätigung"; the caption is accepted and not shown.
  virtual bool askYesNo(const QString& caption, const QString& text, std::uint16_t helpContext) = 0;
  // 6 yes, 7 no, 2 cancel (Escape and the close box too).
  virtual int askYesNoCancel(const QString& caption, const QString& text, std::uint16_t helpContext) = 0;
  // The save dialog's question before a file is replaced, titled with the dialog's caption;
  // true replaces. Without a look of its own it is the yes/no question.
  virtual bool askOverwrite(const QString& caption, const QString& text) { return askYesNo(caption, text, 0); }
  // The edited text after OK, "" after cancel.
  virtual QString inputText(const QString& prompt, const QString& caption, const QString& def) = 0;
  // The name dialog; the upper-case text after OK, "" otherwise.
  virtual QString inputName(const QString& label, const QString& caption, const QString& def) = 0;
};

// Installs a service (not owned); nullptr returns to headless mode, where boxes are written to
// stderr and questions get their neutral answer.
void InstallMessageService(MessageService* service);
MessageService* CurrentMessageService();

// Result codes of the yes/no/cancel question.
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;
constexpr int kIdCancel = 2;
