#pragma once
// Arithmetic on the int32 numbers of a model that raises the overflow error instead of wrapping:
// a damaged file may hold any int32, and a wrapped result would be stored as if it were right.
#include <cstdint>

#include "platform/IOError.h"

// v as an int32; OverflowError when it lies outside that range.
inline std::int32_t CheckedInt32(std::int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) throw OverflowError();
  return static_cast<std::int32_t>(v);
}

// a + b; OverflowError when the sum leaves the int32 range.
inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) { return CheckedInt32(std::int64_t{a} + b); }
