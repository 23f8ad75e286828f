#include "platform/ui/UpperLineEdit.h"

#include "platform/Codec.h"

UpperLineEdit::UpperLineEdit(Mode mode, QWidget* parent) : QLineEdit(parent), mode_(mode) {
  // textChanged also fires for setText, so a text the program puts in is converted as well; the
  // second signal of the converted text finds nothing to change.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    const QString converted = mode_ == Mode::Upper ? codec::AnsiUpperCase(text) : codec::AnsiLowerCase(text);
    if (converted == text) return;
    const int pos = cursorPosition();
    setText(converted);
    setCursorPosition(pos);
  });
}
