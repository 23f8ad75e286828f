#include "platform/ui/DialogParts.h"

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  bool first = true;
  for (QPushButton* b : buttons) {
    if (first) b->setDefault(true);
    first = false;
    row->addWidget(b);
  }
  return row;
}
