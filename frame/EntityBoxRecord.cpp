/*
 * The writer and the reader walk the same nine cells in the same order, so a record read back is
 * written again cell for cell, apart from the third.
 */
#include "frame/EntityBoxRecord.h"

#include "frame/ModelFileValues.h"

void WriteEntityBoxRecord(BinWriter& file, const TEntityBox& box) {
  file.writeInt32(static_cast<std::int32_t>(box.BackColor));
  file.writeInt32(static_cast<std::int32_t>(box.LinieColor));
  // The third cell is always written as 4, whatever was read.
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
  // The third cell is read and dropped; four colours follow in any case.
  file.readInt32();
  box.HeaderColor = static_cast<TColor>(file.readInt32());
  box.PKFKColor = static_cast<TColor>(file.readInt32());
  box.AttribColor = static_cast<TColor>(file.readInt32());
  box.DatentypColor = static_cast<TColor>(file.readInt32());
  box.Top = file.readInt32();
  box.Left = file.readInt32();
}
