#pragma once
// The rules of a sequence's values: which fields of the sequence dialog the target system's
// sequence option allows (a set bit enables its field, a clear one disables it, whatever the
// field's check box shows), what the dialog refuses, and the limits the script writes.
#include <QString>
#include <cstdint>
#include <optional>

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

// What the sequence dialog refuses of the values typed, in the order it asks; None when it
// stores them. A step or minimum is none when its box is not checked; the maximum is as stored
// (-1 not given, -999 the largest, else the typed number, which the dialog keeps at 1 or more).
enum class SequenzRefusal { None, StepMinusOne, MinMinusOne, MinNotBelowMax, StartOutside };
SequenzRefusal RefuseSequenzValues(std::int32_t start, std::optional<std::int32_t> step,
                                   std::optional<std::int32_t> min, std::int32_t max);
// The warning the dialog shows for a refusal.
QString SequenzRefusalText(SequenzRefusal refusal);

class CSequenz;

// A sequence's statement as the script writes it for a system's sequence option: each limit
// given, filled from the start, or left to the engine (the no-form). The bounds are those the
// engine then counts with: ascending 1 to 2^63-1, descending -2^63 to -1 when not written.
struct SequenzClauses {
  bool descending = false;
  std::optional<std::int32_t> minValue;  // " MINVALUE n"; none: the no-minimum form
  std::optional<std::int32_t> maxValue;  // " MAXVALUE n"; none: the no-maximum form
  std::int64_t min = 0;
  std::int64_t max = 0;
  std::int64_t start = 0;
};
SequenzClauses WrittenSequenz(const CSequenz& sequenz, std::int32_t sequenzOption);
// Whether the engine takes the statement: the minimum below the maximum, the start between
// them. The short form (option 1 or less) always is.
bool SequenzFitsEngine(const CSequenz& sequenz, std::int32_t sequenzOption);

// The maximum as the dialog's text shows it: "MAX_INT_VALUE" for the largest value (-999) and for
// "not given" (-1), else the number.
extern const QString kMaxIntValueText;
QString SequenzMaxText(std::int32_t max);

}  // namespace L
