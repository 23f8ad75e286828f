/*
 * Checks DecodeJpeg on the built-in start picture and on damaged input: good bytes give the size
 * and three bytes per pixel, bad bytes a non-zero code and no pixels.
 */
#include <gtest/gtest.h>

#include "frame/JpegPicture.h"

TEST(StartPicture, BuiltInPictureDecodes) {
  const DecodedPicture pic = DecodeJpeg(StartPictureBytes());
  ASSERT_TRUE(pic.ok());
  EXPECT_EQ(pic.width, 784);
  EXPECT_EQ(pic.height, 365);
  EXPECT_EQ(pic.rgb.size(), 784 * 365 * 3);
}

TEST(StartPicture, DamagedPictureGivesLibjpegsMessageNumber) {
  const QByteArray good = StartPictureBytes();
  const QByteArray cases[] = {QByteArray(), QByteArray("not a picture"), good.left(200)};
  for (const QByteArray& bytes : cases) {
    const DecodedPicture pic = DecodeJpeg(bytes);
    EXPECT_FALSE(pic.ok());
    EXPECT_NE(pic.errorCode, 0);
    EXPECT_TRUE(pic.rgb.isEmpty());
  }
}
