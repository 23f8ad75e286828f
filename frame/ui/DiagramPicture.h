#pragma once
// The picture export of a diagram, shared by both model sides: the area covered by the boxes
// plus a margin, computed in 64 bits, painted onto an image in the diagram colour and put on
// the clipboard. Nothing is touched when there is nothing to export or the image cannot be made.
#include <QImage>
#include <QList>
#include <QRect>
#include <functional>

#include "platform/Colors.h"

struct PictureArea {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Right = 0;
  std::int64_t Bottom = 0;
  std::int64_t width() const { return Right - Left; }
  std::int64_t height() const { return Bottom - Top; }
};

// A box's rectangle with its right and bottom edge kept within int: a box that reaches past them
// (a damaged file's place or size) would wrap, and is refused as too large all the same.
QRect PictureBox(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);

// The boxes' extent grown by the margin on every side; left and top are not taken below 0.
PictureArea PictureAreaOf(const QList<QRect>& boxes, std::int64_t margin);

// Paints the picture: paint gets a painter on the image and the offset to subtract from
// diagram coordinates (the area's left and top). Shows "Das Diagramm enthält keine Entities"
// without boxes and "Das Bild kann nicht erzeugt werden" for an empty or too large area; then
// returns a null image.
QImage MakeDiagramPicture(const QList<QRect>& boxes, std::int64_t margin, TColor background,
                          const std::function<void(class QPainter&, QPoint offset)>& paint);

// Asks for the margin in pixels, again until the answer is a number; false when cancelled.
bool AskPictureMargin(std::int32_t& margin);

// Puts a made picture on the clipboard and says so; a null image does nothing.
void CopyPictureToClipboard(const QImage& image);
