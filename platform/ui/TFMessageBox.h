#pragma once
// A non-modal window that shows a longer message while the user works on. Given the main window
// as parent it is a dialog window of it: the window system keeps it in front of the main window
// (and so of the model windows) but, unlike a window that stays on top of everything, behind the
// program's modal boxes, which the user must be able to answer.
#include <QWidget>

class QLabel;
class QPlainTextEdit;

class TFMessageBox : public QWidget {
  Q_OBJECT
 public:
  TFMessageBox(const QString& caption, const QString& text, QWidget* parent = nullptr);
  // The program's main window, whichever window is active; nullptr when none is shown.
  static QWidget* MainWindow();
  QString caption() const;
  QString text() const;

 protected:
  // Centres the window on the main window the first time it is shown.
  void showEvent(QShowEvent* event) override;

 private:
  QSize FittingSize(const QString& shown) const;

  QLabel* Panel1;
  QPlainTextEdit* Memo1;
  bool placed_ = false;
};
