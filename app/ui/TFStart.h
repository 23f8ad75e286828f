#pragma once
// The start window; also the product information. Closing is refused during its first second,
// until the "Weiter" panel shows.
#include <QByteArray>
#include <QDialog>

class QLabel;
class QTimer;

class TFStart : public QDialog {
  Q_OBJECT
 public:
  explicit TFStart(QWidget* parent = nullptr);
  // With another picture than the built-in one.
  TFStart(QWidget* parent, const QByteArray& picture);
  bool ready() const;
  // The first timer tick: the panel shows and closing is allowed.
  void Timer1Timer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  QLabel* LVersion;
  QLabel* Image1;
  QLabel* PanelWeiter;
  QTimer* Timer1;
};

// Shows a form modally and returns when it closes.
void ShowFormModal(QDialog& form);
