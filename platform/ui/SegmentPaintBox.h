#pragma once
// A paint box that shows a PreviewDrawing on the button-face colour, black pen one pixel wide.
#include <QWidget>

class QFrame;

#include "platform/PreviewSegments.h"

class SegmentPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit SegmentPaintBox(QWidget* parent = nullptr);
  void setDrawing(const PreviewDrawing& drawing);
  const PreviewDrawing& drawing() const { return drawing_; }
  // The height of "N" in the box's font, for drawings that place letters.
  int letterHeight() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PreviewDrawing drawing_;
};

// A rounded box standing for an entity beside a preview, with a centred label inside; both carry
// the names given. The box grows with its label, so the name shows whole.
QFrame* PreviewEntityShape(QWidget* parent, const char* shapeName, const char* labelName);
