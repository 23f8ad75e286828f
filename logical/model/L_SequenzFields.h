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

// The maximum as the dialog's text shows it: "MAX_INT_VALUE" for the largest value (-999) and for
// "not given" (-1), else the number.
extern const QString kMaxIntValueText;
QString SequenzMaxText(std::int32_t max);

}  // namespace L
