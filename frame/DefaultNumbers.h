#pragma once
// Number defaults typed into the attribute dialogs of both model kinds. A whole-number default
// is read strictly: "12.5" and "1e3" are refused, not cut to 12 and 1.
#include <QString>
#include <cstdint>

bool ReadWholeDefault(const QString& text, std::int32_t& value);
// A float default; "." or "," as decimal point.
bool ReadFloatDefault(const QString& text, double& value);
// A numeric default: a whole number at scale 0, else a float. Refused with more digits before the
// point than the column holds there (total less scale): no engine can store it.
bool ReadNumericDefault(const QString& text, std::int32_t total, std::int32_t scale, double& value);
