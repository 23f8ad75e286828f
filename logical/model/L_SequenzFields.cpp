/*
 * Turns a system's sequence option bits and a sequence's values into the dialog's enabled fields,
 * its refusals with their warning texts, and the bounds the written statement leaves the engine.
 * RefuseSequenzValues checks the step, the minimum, the minimum against the maximum and then the
 * start, returning the first failure, and SequenzRefusalText words it. WrittenSequenz decides
 * which limits are written, and SequenzFitsEngine checks the resulting bounds.
 */
#include "logical/model/L_SequenzFields.h"

#include <limits>

#include "catalog/L_DataBase_TypListe.h"
#include "logical/model/L_CSequenz.h"

namespace L {

const QString kMaxIntValueText = QStringLiteral("MAX_INT_VALUE");

// Each field depends only on its own bit, so an option with no bits set disables every field.
SequenzFields SequenzFieldsEnabled(std::int32_t option) {
  SequenzFields f;
  f.step = option & kSeqIncrementBy;
  f.start = option & kSeqStartWith;
  f.min = option & kSeqMinValue;
  f.max = option & kSeqMaxValue;
  f.cycle = option & kSeqCycle;
  f.cache = option & kSeqCache;
  f.order = option & kSeqOrder;
  return f;
}

bool StartWithinLimits(std::int32_t start, std::int32_t min, std::int32_t max) {
  // A maximum equal to CSequenz::kMaxIntValue sets no upper limit: start 50 with max 20 fails, but
  // start 50 with the largest maximum passes.
  if (SequenzValueGiven(min) && start < min) return false;
  return !(SequenzValueGiven(max) && max != CSequenz::kMaxIntValue && start > max);
}

SequenzRefusal RefuseSequenzValues(std::int32_t start, std::optional<std::int32_t> step,
                                   std::optional<std::int32_t> min, std::int32_t max) {
  // -1 stands for "not given" in the file, so a given value may not be -1.
  if (step == CSequenz::kNotGiven) return SequenzRefusal::StepMinusOne;
  if (min == CSequenz::kNotGiven) return SequenzRefusal::MinMinusOne;
  // An unchecked minimum becomes kNotGiven, so SequenzValueGiven is false and the minimum skips
  // both the ordering check and the start check.
  const std::int32_t stored = min.value_or(CSequenz::kNotGiven);
  if (SequenzValueGiven(stored) && SequenzValueGiven(max) && max != CSequenz::kMaxIntValue && stored >= max) {
    return SequenzRefusal::MinNotBelowMax;
  }
  if (!StartWithinLimits(start, stored, max)) return SequenzRefusal::StartOutside;
  return SequenzRefusal::None;
}

QString SequenzRefusalText(SequenzRefusal refusal) {
  switch (refusal) {
    case SequenzRefusal::None:
      break;
    case SequenzRefusal::StepMinusOne:
      return QStringLiteral("Bitte geben Sie einen Wert ungleich -1 für die Schrittweite ein");
    case SequenzRefusal::MinMinusOne:
      return QStringLiteral("Bitte geben Sie einen Wert ungleich -1 für den Minimalwert ein");
    case SequenzRefusal::MinNotBelowMax:
      return QStringLiteral("Der Minimalwert muss kleiner als der Maximalwert sein");
    case SequenzRefusal::StartOutside:
      return QStringLiteral("Der Startwert muss zwischen Minimalwert und Maximalwert liegen");
  }
  return QString();
}

SequenzClauses WrittenSequenz(const CSequenz& s, std::int32_t option) {
  SequenzClauses c;
  const std::int32_t step = s.getStep();
  // A sequence counts down only when the step field is enabled and its step is given and negative.
  c.descending = (option & kSeqIncrementBy) && SequenzValueGiven(step) && step < 0;
  const bool maxGiven = SequenzValueGiven(s.getMax()) && s.getMax() != CSequenz::kMaxIntValue;
  if (option & kSeqMinValue) {
    if (SequenzValueGiven(s.getMin())) {
      c.minValue = s.getMin();
    } else if (!c.descending && s.getStart() < 1) {
      // Counting up without a minimum the engines start at 1 and refuse a lower start.
      c.minValue = s.getStart();
    }
  }
  if (option & kSeqMaxValue) {
    if (maxGiven) {
      c.maxValue = s.getMax();
    } else if (c.descending) {
      // Counting down without a maximum the engines stop at -1, below many a start.
      c.maxValue = s.getStart();
    }
  }
  // Bounds not written fall back to the engine's defaults: ascending with nothing written gives
  // min 1, max 2^63-1 and start 1; descending gives min -2^63, max -1 and start -1.
  c.min = c.minValue ? *c.minValue : c.descending ? std::numeric_limits<std::int64_t>::min() : 1;
  c.max = c.maxValue ? *c.maxValue : c.descending ? -1 : std::numeric_limits<std::int64_t>::max();
  c.start = (option & kSeqStartWith) ? s.getStart() : c.descending ? c.max : c.min;
  return c;
}

bool SequenzFitsEngine(const CSequenz& s, std::int32_t option) {
  // Options up to kSeqSupported are accepted without comparing any bounds.
  if (option <= kSeqSupported) return true;
  const SequenzClauses c = WrittenSequenz(s, option);
  return c.min < c.max && c.min <= c.start && c.start <= c.max;
}

QString SequenzMaxText(std::int32_t max) {
  if (max == -999 || max == -1) return kMaxIntValueText;
  return QString::number(max);
}

}  // namespace L
