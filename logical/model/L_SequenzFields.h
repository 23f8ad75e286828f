#pragma once
// Which fields of the sequence dialog the target system's sequence option allows. A set bit
// enables its field, a clear one disables it, whatever the field's check box shows.
#include <QString>
#include <cstdint>

namespace L {

struct SequenzFields {
  bool start = false;
  bool step = false;
  bool min = false;
  bool max = false;
  bool cycle = false;
  bool cache = false;
  bool order = false;
  bool operator==(const SequenzFields&) const = default;
};

SequenzFields SequenzFieldsEnabled(std::int32_t sequenzOption);

// Whether a step, minimum or maximum is given: 0 and -1 stand for none (and -999 for the
// largest maximum).
inline bool SequenzValueGiven(std::int32_t value) { return value != 0 && value != -1; }
// Whether the start lies within the minimum and maximum that are given; the engines refuse a
// sequence that starts outside them.
bool StartWithinLimits(std::int32_t start, std::int32_t min, std::int32_t max);

// The maximum as the dialog's text shows it: "MAX_INT_VALUE" for the largest value (-999) and for
// "not given" (-1), else the number.
extern const QString kMaxIntValueText;
QString SequenzMaxText(std::int32_t max);

}  // namespace L
