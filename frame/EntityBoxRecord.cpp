#include "frame/EntityBoxRecord.h"

#include "frame/DiagramZoom.h"

#include "frame/ModelFileValues.h"

void WriteEntityBoxRecord(BinWriter& file, const TEntityBox& box) {
  file.writeInt32(static_cast<std::int32_t>(box.BackColor));
  file.writeInt32(static_cast<std::int32_t>(box.LinieColor));
  file.writeInt32(4);
  file.writeInt32(static_cast<std::int32_t>(box.HeaderColor));
  file.writeInt32(static_cast<std::int32_t>(box.PKFKColor));
  file.writeInt32(static_cast<std::int32_t>(box.AttribColor));
  file.writeInt32(static_cast<std::int32_t>(box.DatentypColor));
  file.writeInt32(box.Top);
  file.writeInt32(box.Left);
}

void ReadEntityBoxRecord(BinReader& file, TEntityBox& box) {
  box.BackColor = static_cast<TColor>(file.readInt32());
  box.LinieColor = static_cast<TColor>(file.readInt32());
  file.readInt32();
  box.HeaderColor = static_cast<TColor>(file.readInt32());
  box.PKFKColor = static_cast<TColor>(file.readInt32());
  box.AttribColor = static_cast<TColor>(file.readInt32());
  box.DatentypColor = static_cast<TColor>(file.readInt32());
  box.Top = file.readInt32();
  box.Left = file.readInt32();
}

void TEntityBox::setStoredTop(std::int32_t v) {
  Top = v;
  ShownTop = ZoomScale(v, Zoom, 100);
}

void TEntityBox::setStoredLeft(std::int32_t v) {
  Left = v;
  ShownLeft = ZoomScale(v, Zoom, 100);
}

void TEntityBox::showStoredPosition() {
  ShownTop = ZoomScale(Top, Zoom, 100);
  ShownLeft = ZoomScale(Left, Zoom, 100);
}

void TEntityBox::setShownPosition(std::int32_t top, std::int32_t left) {
  ShownTop = top;
  ShownLeft = left;
  Top = ZoomScale(top, 100, Zoom);
  Left = ZoomScale(left, 100, Zoom);
}

void TEntityBox::setZoom(std::int32_t percent) {
  if (percent <= 0) return;
  ShownTop = ZoomScale(ShownTop, percent, Zoom);
  ShownLeft = ZoomScale(ShownLeft, percent, Zoom);
  Zoom = percent;
}
