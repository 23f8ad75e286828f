#pragma once
// The data of the box that shows a table or an entity, and its record in the model files: nine
// int32 (background, line colour, the count 4, header, key, attribute and data-type colours,
// Top, Left). The position is a TShownPosition; Width and Height are as shown.
#include <cstdint>

#include "frame/DiagramZoom.h"
#include "platform/Colors.h"

class BinReader;
class BinWriter;

struct TEntityBox : TShownPosition {
  TColor BackColor = 0xF0F0F0;
  TColor HeaderColor = 0xFF0000;
  TColor PKFKColor = 0x0000FF;
  TColor AttribColor = 0;
  TColor DatentypColor = 0;
  TColor LinieColor = 0;
  std::int32_t Width = 100;
  std::int32_t Height = 200;
};

void WriteEntityBoxRecord(BinWriter& file, const TEntityBox& box);
// Reads colours, Top and Left; the stored count is ignored (four colours always follow) and the
// size is left as it was.
void ReadEntityBoxRecord(BinReader& file, TEntityBox& box);
