#pragma once
// A one-line edit that keeps its text in one case by the code page: every character typed and
// every text the program puts in is turned to upper case (or, in the lower-case mode, to lower
// case).
#include <QLineEdit>

class UpperLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  enum class Mode { Upper, Lower };
  explicit UpperLineEdit(QWidget* parent = nullptr) : UpperLineEdit(Mode::Upper, parent) {}
  explicit UpperLineEdit(Mode mode, QWidget* parent = nullptr);
  Mode mode() const { return mode_; }

 private:
  Mode mode_;
};
