/*
 * Reads typed number defaults through the strict NumberText helpers and checks numeric defaults
 * against the column's digits.
 */
#include "frame/DefaultNumbers.h"

#include <cmath>

#include "platform/NumberText.h"

bool ReadWholeDefault(const QString& text, std::int32_t& value) {
  return TryStrToInt32Strict(text.trimmed(), value);
}

bool ReadFloatDefault(const QString& text, double& value) { return TryStrToFloatDot(text.trimmed(), value); }

bool ReadNumericDefault(const QString& text, std::int32_t total, std::int32_t scale, double& value) {
  double read = 0;
  if (scale != 0) {
    if (!ReadFloatDefault(text, read)) return false;
  } else {
    std::int32_t whole = 0;
    if (!ReadWholeDefault(text, whole)) return false;
    read = whole;
  }
  // More digits before the point than room means at least 10^room; below 1 there are none.
  const std::int32_t room = total - scale;
  // For example, total 5 and scale 2 leave room 3: 999.99 passes and 1000 fails because it reaches
  // 10^3, and a scale above total always fails.
  if (room < 0 || std::fabs(read) >= std::pow(10.0, room)) return false;
  value = read;
  return true;
}
