#include "logical/model/L_SequenzFields.h"

#include "catalog/L_DataBase_TypListe.h"
#include "logical/model/L_CSequenz.h"

namespace L {

const QString kMaxIntValueText = QStringLiteral("MAX_INT_VALUE");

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
  if (SequenzValueGiven(min) && start < min) return false;
  return !(SequenzValueGiven(max) && max != CSequenz::kMaxIntValue && start > max);
}

QString SequenzMaxText(std::int32_t max) {
  if (max == -999 || max == -1) return kMaxIntValueText;
  return QString::number(max);
}

}  // namespace L
