#include "frame/DefaultNumbers.h"

#include "platform/NumberText.h"

bool ReadWholeDefault(const QString& text, std::int32_t& value) {
  return TryStrToInt32Strict(text.trimmed(), value);
}

bool ReadFloatDefault(const QString& text, double& value) { return TryStrToFloatDot(text.trimmed(), value); }

bool ReadNumericDefault(const QString& text, std::int32_t scale, double& value) {
  if (scale != 0) return ReadFloatDefault(text, value);
  std::int32_t whole = 0;
  if (!ReadWholeDefault(text, whole)) return false;
  value = whole;
  return true;
}
