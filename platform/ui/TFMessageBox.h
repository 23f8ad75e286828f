#pragma once
// A non-modal window that shows a longer message and stays on top while the user works on.
#include <QWidget>

class QLabel;
class QPlainTextEdit;

class TFMessageBox : public QWidget {
  Q_OBJECT
 public:
  TFMessageBox(const QString& caption, const QString& text, QWidget* parent = nullptr);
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
