#pragma once
// The dialog in which the user types the name of a new entity or table.
#include <QDialog>

class QLabel;
class QPushButton;
class UpperLineEdit;

class TFDBS_Liesc : public QDialog {
  Q_OBJECT
 public:
  explicit TFDBS_Liesc(QWidget* parent = nullptr);
  void prepare(const QString& caption, const QString& label, const QString& def);
  bool accepted() const { return accepted_; }
  // The name in upper case after OK, "" otherwise.
  QString result() const;

 private:
  void BnOkClick();
  void BnESCClick();

  bool accepted_ = false;
  QLabel* LName;
  UpperLineEdit* EName;
  QPushButton* BnOk;
  QPushButton* BnEsc;
};
