#pragma once
// A one-line edit that turns every character typed into upper case by the code page.
#include <QLineEdit>

class UpperLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit UpperLineEdit(QWidget* parent = nullptr);
};
