#include "frame/TakenNames.h"

#include "frame/ModelNames.h"
#include "platform/TextRules.h"

QString TakenNames::folded(const QString& name) { return FoldAsciiCase(name); }

void TakenNames::add(const QString& name) { Names.insert(folded(name)); }

bool TakenNames::has(const QString& name) const { return Names.contains(folded(name)); }

QString TakenNames::take(const QString& wanted, const std::function<QString(std::int32_t)>& stem,
                         QLatin1String separator) {
  const QString key = folded(wanted);
  if (!Names.contains(key)) {
    Names.insert(key);
    return wanted;
  }
  // Names are only ever taken, so the numbering of a stem goes on where its last search ended:
  // many names cut to one stem would otherwise count up from 2 each time.
  for (std::int32_t n = 2;;) {
    const QString base = stem(n);
    std::int32_t& next = Next[folded(base)];
    if (next > n) {
      n = next;
      // More digits leave less room: the stem may be another one now.
      if (stem(n) != base) continue;
    }
    const QString candidate = base + separator + QString::number(n);
    const QString candidateKey = folded(candidate);
    next = ++n;
    if (!Names.contains(candidateKey)) {
      Names.insert(candidateKey);
      return candidate;
    }
  }
}

QString TakenNames::takeNumbered(const QString& wanted, std::int32_t maxLength) {
  return take(wanted, [&](std::int32_t n) { return NumberStem(wanted, n, maxLength); }, QLatin1String("_"));
}
