#pragma once
// Files cut short anywhere: every proper prefix of a well-formed record or file must raise the read
// error. read gets the prefix and may check more (a name left behind, say).
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/IOError.h"

template <typename Read>
void ExpectEveryCutRaises(const QByteArray& whole, Read read, qsizetype step = 1) {
  ASSERT_FALSE(whole.isEmpty());
  for (qsizetype n = 0; n < whole.size(); n += step) {
    SCOPED_TRACE(::testing::Message() << "cut at " << n << " of " << whole.size());
    EXPECT_THROW(read(whole.left(n)), IOError);
  }
}
