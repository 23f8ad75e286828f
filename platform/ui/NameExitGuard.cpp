#include "platform/ui/NameExitGuard.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include "platform/Guard.h"

namespace {

// Eats the press being delivered and its release. A press that comes while the release is still
// awaited (a box took the release) is a new click and passes.
class ClickDropper : public QObject {
 public:
  explicit ClickDropper(QWidget* target) : QObject(target) { target->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (!sawPress_) return sawPress_ = true;
        finish(watched);
        return false;
      case QEvent::MouseButtonRelease:
        finish(watched);
        return sawPress_;
      default:
        return false;
    }
  }

 private:
  void finish(QObject* watched) {
    watched->removeEventFilter(this);
    deleteLater();
  }
  bool sawPress_ = false;
};

}  // namespace

NameExitGuard::NameExitGuard(QWidget* field, std::function<bool()> onExit)
    : QObject(field), field_(field), onExit_(std::move(onExit)) {
  field->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &NameExitGuard::focusMoved);
}

bool NameExitGuard::eventFilter(QObject* watched, QEvent* event) {
  // The field hears why it loses the focus before the move is announced.
  if (watched == field_ && event->type() == QEvent::FocusOut)
    leaveReason_ = static_cast<QFocusEvent*>(event)->reason();
  return false;
}

void NameExitGuard::focusMoved(QWidget* from, QWidget* to) {
  if (cancelled_ || from != field_ || !to || to == field_) return;
  // A box or another window taking the focus is no move inside the dialog.
  if (to->window() != field_->window()) return;
  const bool byMouse = leaveReason_ == Qt::MouseFocusReason;
  QPointer<QWidget> target(to);
  bool accepted = true;
  Guarded([&] { accepted = onExit_(); });
  if (accepted) return;
  if (byMouse && target) new ClickDropper(target);
  // Taking the focus back from inside the change would be undone by the rest of it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (cancelled_) return;
        emit returning();
        field_->setFocus();
      },
      Qt::QueuedConnection);
}
