#include "platform/ui/UpperLineEdit.h"

#include "platform/Codec.h"

UpperLineEdit::UpperLineEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString upper = codec::AnsiUpperCase(text);
    if (upper == text) return;
    const int pos = cursorPosition();
    setText(upper);
    setCursorPosition(pos);
  });
}
