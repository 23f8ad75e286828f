#pragma once
// The options dialog: shows the data, definition and program folders, lets the user change the
// data folder and creates a folder that does not exist yet.
#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFOptionen : public QDialog {
  Q_OBJECT
 public:
  explicit TFOptionen(QWidget* parent = nullptr);

  // withNote: the note asking for a valid data folder stays visible (start with an unusable
  // data folder). Shows the dialog modally.
  int Execute(bool withNote);
  // The part of Execute before the dialog shows.
  void Prepare(bool withNote);

  void BnOkayClick();
  void BnAbbruchClick();
  void BnDBSOeffnenClick();

  QString chosenPath() const { return chosenPath_; }
  // The folder chooser behind the button; a test can replace it. "" means cancelled.
  std::function<QString(QWidget* parent, const QString& start)> chooseFolder;

 private:
  QString chosenPath_;
  bool mode_ = false;
  QLabel* LPathNoExists;
  QGroupBox* GroupBox1;
  QLineEdit* E_Datapath;
  QToolButton* BnDBSOeffnen;
  QLineEdit* E_Defpath;
  QLineEdit* E_Programmpfad;
  QPushButton* BnOkay;
  QPushButton* BnAbbruch;
};
