#pragma once
// Small parts every dialog builds the same way: named buttons, the button row at its foot, and
// clicks that run through the guard.
#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <initializer_list>

#include "platform/Guard.h"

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
