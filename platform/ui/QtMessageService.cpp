/*
 * Implements the message service with Qt dialogs parented to the active window. Each question or
 * input is split into a Build step that makes the dialog with named buttons, then exec, then a
 * Result step that reads the answer back from the dialog. A spacer as wide as the title bar needs
 * keeps a long caption from being cut when the content is short.
 */
#include "platform/ui/QtMessageService.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QPushButton>

#include "platform/ui/DialogParts.h"
#include "platform/ui/TFDBS_Liesc.h"
#include "platform/ui/TFMessageBox.h"
#include "platform/Help.h"

namespace {
QWidget* ActiveParent() { return QApplication::activeWindow(); }
}  // namespace

std::unique_ptr<QMessageBox> QtMessageService::BuildBox(Icon icon, const QString& caption, const QString& text) {
  // Only Icon::Error gives a critical box; every other icon shows a warning.
  auto b = std::make_unique<QMessageBox>(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Warning, caption,
                                         text, QMessageBox::NoButton, ActiveParent());
  b->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  // The box sizes itself to its text; a short text under a longer caption would cut the caption
  // in the title bar.
  if (auto* grid = qobject_cast<QGridLayout*>(b->layout()))
    grid->addItem(new QSpacerItem(TitleBarWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return b;
}

void QtMessageService::box(Icon icon, const QString& caption, const QString& text) { BuildBox(icon, caption, text)->exec(); }

void QtMessageService::messageWindow(const QString& caption, const QString& text) {
  // Modeless: the call returns while the window stays open.
  auto* w = new TFMessageBox(caption, text, TFMessageBox::MainWindow());
  w->show();
  w->raise();
}

std::unique_ptr<QMessageBox> QtMessageService::BuildQuestion(const QString& text, bool withCancel,
                                                             std::uint16_t helpContext) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Bestätigung"), text,
                                           QMessageBox::NoButton, ActiveParent());
  QPushButton* yes = box->addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
  yes->setObjectName(QStringLiteral("BnJa"));
  QPushButton* no = box->addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
  no->setObjectName(QStringLiteral("BnNein"));
  // Escape answers No unless a cancel button is added, in which case it cancels.
  QPushButton* escape = no;
  if (withCancel) {
    QPushButton* cancel = box->addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BnAbbrechen"));
    escape = cancel;
  }
  // A help context of 0 adds no help button.
  if (helpContext != 0) {
    QPushButton* help = box->addButton(QStringLiteral("&Hilfe"), QMessageBox::HelpRole);
    help->setObjectName(QStringLiteral("BnHilfe"));
    QObject::connect(help, &QPushButton::clicked, [helpContext] { ShowHelpContext(helpContext); });
  }
  box->setDefaultButton(yes);
  box->setEscapeButton(escape);
  return box;
}

int QtMessageService::QuestionResult(const QMessageBox& box) {
  const QAbstractButton* clicked = box.clickedButton();
  // Whether cancel was offered is read from the box's own children, so reading the result needs no
  // other state.
  const bool withCancel = box.findChild<QPushButton*>(QStringLiteral("BnAbbrechen")) != nullptr;
  if (clicked && clicked->objectName() == QStringLiteral("BnJa")) return kIdYes;
  if (clicked && clicked->objectName() == QStringLiteral("BnNein")) return kIdNo;
  // Closing the box without a button, or clicking Help, counts as Cancel when it was offered and
  // as No otherwise.
  return withCancel ? kIdCancel : kIdNo;
}

// The caption is ignored; the question always carries the title Bestätigung.
bool QtMessageService::askYesNo(const QString&, const QString& text, std::uint16_t helpContext) {
  auto b = BuildQuestion(text, false, helpContext);
  b->exec();
  return QuestionResult(*b) == kIdYes;
}

std::unique_ptr<QMessageBox> QtMessageService::BuildOverwriteQuestion(const QString& caption, const QString& text) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, caption, text, QMessageBox::NoButton, ActiveParent());
  QPushButton* yes = box->addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
  yes->setObjectName(QStringLiteral("BnJa"));
  QPushButton* no = box->addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
  no->setObjectName(QStringLiteral("BnNein"));
  // No is both the default and the escape button, so neither Enter nor Escape confirms the
  // overwrite.
  box->setDefaultButton(no);
  box->setEscapeButton(no);
  return box;
}

bool QtMessageService::askOverwrite(const QString& caption, const QString& text) {
  auto b = BuildOverwriteQuestion(caption, text);
  b->exec();
  return QuestionResult(*b) == kIdYes;
}

int QtMessageService::askYesNoCancel(const QString&, const QString& text, std::uint16_t helpContext) {
  auto b = BuildQuestion(text, true, helpContext);
  b->exec();
  return QuestionResult(*b);
}

std::unique_ptr<QInputDialog> QtMessageService::BuildInput(const QString& prompt, const QString& caption,
                                                           const QString& def) {
  auto d = std::make_unique<QInputDialog>(ActiveParent());
  d->setWindowTitle(caption);
  d->setLabelText(prompt);
  d->setTextValue(def);
  d->setOkButtonText(QStringLiteral("OK"));
  d->setCancelButtonText(QStringLiteral("Abbrechen"));
  // The dialog is as narrow as its edit; its caption would be cut in the title bar.
  if (QLayout* layout = d->layout())
    layout->addItem(new QSpacerItem(TitleBarWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
  return d;
}

QString QtMessageService::InputResult(const QInputDialog& dialog) {
  // A cancelled dialog gives an empty string, the same as an empty entry confirmed with OK.
  return dialog.result() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString QtMessageService::inputText(const QString& prompt, const QString& caption, const QString& def) {
  auto d = BuildInput(prompt, caption, def);
  d->exec();
  return InputResult(*d);
}

QString QtMessageService::inputName(const QString& label, const QString& caption, const QString& def) {
  TFDBS_Liesc d(ActiveParent());
  d.prepare(caption, label, def);
  d.exec();
  return d.result();
}
