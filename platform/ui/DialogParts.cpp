/*
 * Small dialog helpers: memo text converted between the model's CR LF and the editor's LF breaks,
 * a title bar width, named buttons and a right-aligned button row.
 */
#include "platform/ui/DialogParts.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>

QString MemoText(const QPlainTextEdit* memo) {
  QString text = memo->toPlainText();
  text.replace(u'\n', QStringLiteral("\r\n"));
  return text;
}

void SetMemoText(QPlainTextEdit* memo, const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  memo->setPlainText(plain);
}

int TitleBarWidth(const QString& caption) {
  // Room beside the caption's width for the window's icon and title bar buttons.
  constexpr int kTitleBarExtras = 160;
  return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) + kTitleBarExtras;
}

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  // The leading stretch pushes every button to the right. An empty list gives a row holding only
  // the stretch.
  row->addStretch(1);
  bool first = true;
  for (QPushButton* b : buttons) {
    if (first) b->setDefault(true);
    first = false;
    row->addWidget(b);
  }
  return row;
}

void SetDropDownCount(QComboBox* combo, int count) {
  combo->setMaxVisibleItems(count);
  // A plain list pop-up honours the count; the style's own pop-up may not.
  combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}
