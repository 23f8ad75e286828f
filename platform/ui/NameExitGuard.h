#pragma once
// The leave rule of a dialog's name field: the check runs when the focus moves from the field to
// another control of the same window, never when the window itself loses the focus (another
// window, a box, the window closing) and never once the dialog has been cancelled. The cancel
// button takes no focus (Qt::NoFocus), so a mouse click on it cancels even with a bad name.
#include <QObject>
#include <functional>

class QWidget;

class NameExitGuard : public QObject {
  Q_OBJECT
 public:
  // onExit runs through the guard's error handling and answers false when it refused the name.
  // Then the mouse click that moved the focus is dropped, so a button clicked with a bad name
  // does not act, and once the focus change has run its course the guard emits returning and
  // gives the focus back to the field.
  NameExitGuard(QWidget* field, std::function<bool()> onExit);

  // From now on the check never runs; call it first thing when the dialog is cancelled.
  void cancel() { cancelled_ = true; }
  bool isCancelled() const { return cancelled_; }

 signals:
  // Before the focus goes back to the field; show the field's page here.
  void returning();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void focusMoved(QWidget* from, QWidget* to);

  QWidget* field_;
  Qt::FocusReason leaveReason_ = Qt::OtherFocusReason;
  std::function<bool()> onExit_;
  bool cancelled_ = false;
};
