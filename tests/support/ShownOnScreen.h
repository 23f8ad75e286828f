#pragma once
// What a shown widget holds on the screen once the updates asked for are painted: its window's
// pixels as the platform keeps them, not a fresh rendering. A part that nobody asked to repaint
// still shows what it showed before, as it does for the user.
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

inline QImage ShownOnScreen(QWidget& widget) {
  // An item's update reaches its view through the scene's queued call, and the view's paint
  // through a posted request: a few rounds of the posted events, none of them timed.
  for (int round = 0; round < 4; ++round) QCoreApplication::processEvents();
  QWidget* window = widget.window();
  const QPoint at = widget.mapTo(window, QPoint(0, 0));
  return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
}
