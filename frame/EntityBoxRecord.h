#pragma once
// The data of the box that shows a table or an entity, and its record in the model files: nine
// int32 (background, line colour, the count 4, header, key, attribute and data-type colours,
// Top, Left). Top and Left are the position at 100 % zoom, which the file stores; ShownTop and
// ShownLeft are where the box stands at its zoom. Width and Height are as shown.
#include <cstdint>

#include "platform/Colors.h"

class BinReader;
class BinWriter;

struct TEntityBox {
  TColor BackColor = 0xF0F0F0;
  TColor HeaderColor = 0xFF0000;
  TColor PKFKColor = 0x0000FF;
  TColor AttribColor = 0;
  TColor DatentypColor = 0;
  TColor LinieColor = 0;
  std::int32_t Top = 100;
  std::int32_t Left = 100;
  std::int32_t Width = 100;
  std::int32_t Height = 200;
  std::int32_t ShownTop = 100;
  std::int32_t ShownLeft = 100;
  std::int32_t Zoom = 100;

  // A stored (100 %) position, shown where it falls at the box's zoom.
  void setStoredTop(std::int32_t v);
  void setStoredLeft(std::int32_t v);
  // The stored position shown at the box's zoom, as after reading it.
  void showStoredPosition();
  // A position set as shown (a drag, a new box): the stored position follows at 100 %.
  void setShownPosition(std::int32_t top, std::int32_t left);
  // The shown position rescaled to a new zoom; the stored one stays. A zoom that is not
  // positive changes nothing.
  void setZoom(std::int32_t percent);
};

void WriteEntityBoxRecord(BinWriter& file, const TEntityBox& box);
// Reads colours, Top and Left; the stored count is ignored (four colours always follow) and the
// size is left as it was.
void ReadEntityBoxRecord(BinReader& file, TEntityBox& box);
