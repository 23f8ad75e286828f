#pragma once
// Decodes a JPEG picture with libjpeg into 8-bit RGB rows.
#include <QByteArray>

struct DecodedPicture {
  int width = 0;
  int height = 0;
  QByteArray rgb;     // width * 3 bytes per row, rows top to bottom
  int errorCode = 0;  // libjpeg's message number when decoding failed, else 0
  bool ok() const { return errorCode == 0 && width > 0 && height > 0; }
};

DecodedPicture DecodeJpeg(const QByteArray& jpeg);
// The start picture built into the program.
QByteArray StartPictureBytes();
