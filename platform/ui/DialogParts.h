#pragma once
// Small parts every dialog builds the same way: named buttons, the button row at its foot, and
// clicks that run through the guard.
#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <initializer_list>

#include "platform/Guard.h"

class QComboBox;
class QPlainTextEdit;

// A widget of type W carrying its component name as objectName.
template <class W>
W* Named(QWidget* parent, const char* name) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// A memo's text with CR LF line breaks, as the model stores it; and the other way in.
QString MemoText(const QPlainTextEdit* memo);
void SetMemoText(QPlainTextEdit* memo, const QString& text);

// A drop-down list that shows count items when dropped down, also in styles whose pop-up would
// otherwise hold the whole list.
void SetDropDownCount(QComboBox* combo, int count);

// The width a window needs for its title bar to show the caption whole beside the window's icon
// and buttons.
int TitleBarWidth(const QString& caption);

// A push button carrying its component name as objectName.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text);

// The buttons right-aligned in a row; the first one is the default button.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// Runs receiver->method() through the guard on every click.
template <class Receiver>
void OnClick(QAbstractButton* button, Receiver* receiver, void (Receiver::*method)()) {
  QObject::connect(button, &QAbstractButton::clicked, receiver,
                   [receiver, method] { Guarded([&] { (receiver->*method)(); }); });
}
