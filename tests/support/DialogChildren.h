#pragma once
// A dialog's controls found by their object names, and clicked as the user would.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

template <typename T>
T* Child(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

inline void Click(QWidget& w, const char* name) { QTest::mouseClick(Child<QWidget>(w, name), Qt::LeftButton); }
