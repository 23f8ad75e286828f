#pragma once
// The mouse on a diagram as the window system delivers it: events to the view's viewport at a
// scene point, so the scene's mouse grab decides which item receives them. The caller says
// which buttons are held; a release that a menu or dialog takes is simply not sent.
#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "support/MenuText.h"

inline void ViewMouse(QGraphicsView& view, QEvent::Type type, QPointF scenePos, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  const QPoint at = view.mapFromScene(scenePos);
  QMouseEvent e(type, QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &e);
}

// A right click's menu request at a scene point, as it follows the right press.
inline void ViewContextMenu(QGraphicsView& view, QPointF scenePos) {
  const QPoint at = view.mapFromScene(scenePos);
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
  QApplication::sendEvent(view.viewport(), &e);
}

// Picks an entry of the pop-up menu that a right click at a scene point opens, submenus
// searched; false when no menu opened or it has no such entry.
inline bool PickPopupEntry(QGraphicsView& view, QPointF scenePos, const QString& caption) {
  ViewContextMenu(view, scenePos);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  QAction* entry = MenuEntry(*menu, caption);
  if (entry) entry->trigger();
  menu->close();
  return entry != nullptr;
}

// Closes the pop-up menu that is open with Escape; false when none is open.
inline bool EscapePopup() {
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return false;
  QTest::keyClick(popup, Qt::Key_Escape);
  return true;
}

// A left drag from one scene point by an offset, released where it ends.
inline void ViewDrag(QGraphicsView& view, QPointF from, QPointF by) {
  ViewMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  ViewMouse(view, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
  ViewMouse(view, QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
}

// What may come before a drag, each done on the item at a scene point: the ways the user ends up
// in a menu or dialog that takes the mouse's release away from the diagram.
enum class BeforeDrag { RightClickEscaped, RightClickDuringLeftPress, DoubleClick, MiddleDrag };

inline const char* BeforeDragName(BeforeDrag b) {
  switch (b) {
    case BeforeDrag::RightClickEscaped: return "right click, menu closed with Escape";
    case BeforeDrag::RightClickDuringLeftPress: return "right click while the left button is held";
    case BeforeDrag::DoubleClick: return "double click (the properties take the release)";
    case BeforeDrag::MiddleDrag: return "drag with the middle button, which moves nothing";
  }
  return "";
}

inline bool DoBeforeDrag(QGraphicsView& view, BeforeDrag what, QPointF at) {
  switch (what) {
    case BeforeDrag::RightClickEscaped:
      ViewMouse(view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
      ViewContextMenu(view, at);
      return EscapePopup();
    case BeforeDrag::RightClickDuringLeftPress:
      ViewMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
      ViewMouse(view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
      ViewContextMenu(view, at);
      return EscapePopup();
    case BeforeDrag::DoubleClick:
      ViewMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
      ViewMouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
      ViewMouse(view, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
      return true;
    case BeforeDrag::MiddleDrag:
      ViewMouse(view, QEvent::MouseButtonPress, at, Qt::MiddleButton, Qt::MiddleButton);
      ViewMouse(view, QEvent::MouseMove, at + QPointF(30, 40), Qt::NoButton, Qt::MiddleButton);
      ViewMouse(view, QEvent::MouseButtonRelease, at + QPointF(30, 40), Qt::MiddleButton, Qt::NoButton);
      return true;
  }
  return false;
}

inline constexpr BeforeDrag kAllBeforeDrag[] = {BeforeDrag::RightClickEscaped, BeforeDrag::RightClickDuringLeftPress,
                                                BeforeDrag::DoubleClick, BeforeDrag::MiddleDrag};
