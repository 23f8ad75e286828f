/*
 * Exports a diagram as a picture. The extent of the box rectangles plus a margin is computed in 64
 * bits, checked against size limits, and allocated as an RGB32 image filled with the background
 * colour. The caller's paint callback then draws onto it, shifted by the area's top-left corner.
 * The margin question and the clipboard copy are the steps around this.
 */
#include "frame/ui/DiagramPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <climits>

#include "frame/Messages.h"
#include "platform/NumberText.h"
#include "platform/ui/ColorConv.h"

namespace {
// Larger images are refused instead of trying the allocation.
constexpr std::int64_t kMaxSide = 32767;
// 2^28 pixels at 4 bytes each for RGB32 allows at most 1 GiB.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;
}  // namespace

QRect PictureBox(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
  auto side = [](std::int64_t from, std::int64_t length) {
    // The length is clamped so that from plus length stays at or below INT_MAX; a negative start
    // counts as 0 for this limit. For example, left 2147483000 with width 1000 gives width 647.
    return static_cast<int>(std::clamp<std::int64_t>(length, 0, INT_MAX - std::max<std::int64_t>(from, 0)));
  };
  return QRect(static_cast<int>(left), static_cast<int>(top), side(left, width), side(top, height));
}

PictureArea PictureAreaOf(const QList<QRect>& boxes, std::int64_t margin) {
  PictureArea a;
  // Left and Top start high so that the first box lowers them. Right and Bottom start at 0, so the
  // area never ends before 0.
  a.Left = 999999;
  a.Top = 999999;
  for (const QRect& r : boxes) {
    a.Right = std::max<std::int64_t>(a.Right, std::int64_t{r.x()} + r.width());
    a.Bottom = std::max<std::int64_t>(a.Bottom, std::int64_t{r.y()} + r.height());
    a.Left = std::min<std::int64_t>(a.Left, r.x());
    a.Top = std::min<std::int64_t>(a.Top, r.y());
  }
  a.Right += margin;
  a.Bottom += margin;
  // For example, boxes (10,20,100×50) and (200,30,80×40) with margin 10 give Left 0, Top 10, Right
  // 290 and Bottom 80, a 290×70 image.
  a.Left = std::max<std::int64_t>(a.Left - margin, 0);
  a.Top = std::max<std::int64_t>(a.Top - margin, 0);
  return a;
}

QImage MakeDiagramPicture(const QList<QRect>& boxes, std::int64_t margin, TColor background,
                          const std::function<void(QPainter&, QPoint)>& paint) {
  if (boxes.isEmpty()) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Das Diagramm enthält keine Entities"));
    return {};
  }
  const PictureArea a = PictureAreaOf(boxes, margin);
  const std::int64_t w = a.width(), h = a.height();
  QImage image;
  // The side limits keep w*h within 64 bits. If the allocation still fails, QImage is null and the
  // error below is shown.
  if (w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels) {
    image = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
  }
  if (image.isNull()) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Das Bild kann nicht erzeugt werden"));
    return {};
  }
  image.fill(ToQColor(background));
  QPainter painter(&image);
  paint(painter, QPoint(static_cast<int>(a.Left), static_cast<int>(a.Top)));
  return image;
}

bool AskPictureMargin(std::int32_t& margin) {
  for (;;) {
    const QString answer =
        InputText(QStringLiteral("Rand in Pixel"), QStringLiteral("Rand für eine Seite"), QStringLiteral("10"));
    // An empty answer cancels. A non-numeric answer asks again, with "10" offered each time.
    if (answer.isEmpty()) return false;
    if (TryStrToInt32(answer, margin)) return true;
  }
}

void CopyPictureToClipboard(const QImage& image) {
  if (image.isNull()) return;
  // The note is shown whether or not a clipboard was available.
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(image);
  ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Das Bild ist in der Zwischenablage"));
}
