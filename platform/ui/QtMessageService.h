#pragma once
// The message service of the program: QMessageBox with the German buttons, the message window
// and the name dialog. The boxes are built and read by separate functions so tests can click them.
#include <QInputDialog>
#include <QMessageBox>
#include <memory>

#include "platform/MessageService.h"

class QtMessageService final : public MessageService {
 public:
  void box(Icon icon, const QString& caption, const QString& text) override;
  void messageWindow(const QString& caption, const QString& text) override;
  bool askYesNo(const QString& caption, const QString& text, std::uint16_t helpContext) override;
  int askYesNoCancel(const QString& caption, const QString& text, std::uint16_t helpContext) override;
  bool askOverwrite(const QString& caption, const QString& text) override;
  QString inputText(const QString& prompt, const QString& caption, const QString& def) override;
  QString inputName(const QString& label, const QString& caption, const QString& def) override;

  // The error or warning box with "OK", wide enough for the title bar to show the caption whole.
  static std::unique_ptr<QMessageBox> BuildBox(Icon icon, const QString& caption, const QString& text);
  // A question box titled "Bestätigung" with "&Ja", "&Nein" and, with cancel, "Abbrechen";
  // "&Hilfe" when the help context is not 0.
  static std::unique_ptr<QMessageBox> BuildQuestion(const QString& text, bool withCancel, std::uint16_t helpContext);
  // The overwrite question as the file dialog asks it: a warning titled with the caption,
  // "&Ja" and "&Nein", with "&Nein" the default and the answer of Escape.
  static std::unique_ptr<QMessageBox> BuildOverwriteQuestion(const QString& caption, const QString& text);
  // The answer a finished question box stands for: 6, 7 or 2. Escape and the close box give
  // "&Nein" without cancel, 2 with it.
  static int QuestionResult(const QMessageBox& box);
  // The one-line input query with "OK" and "Abbrechen", and the text it stands for when done.
  static std::unique_ptr<QInputDialog> BuildInput(const QString& prompt, const QString& caption, const QString& def);
  static QString InputResult(const QInputDialog& dialog);
};
