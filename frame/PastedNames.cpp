#include "frame/PastedNames.h"

#include <limits>

#include "frame/Messages.h"
#include "frame/ModelNames.h"

std::int32_t PastedNames::Limit(std::int32_t maxLength) {
  return maxLength >= 1 ? maxLength : std::numeric_limits<std::int32_t>::max();
}

QString PastedNames::Take(const QString& name) {
  if (!Names.has(name)) {
    Names.add(name);
    return name;
  }
  static const QString kKopie = QStringLiteral("_Kopie");
  const auto kopie = static_cast<std::int32_t>(kKopie.size());
  // The "_Kopie" parts stay whole and the name before them gives way: cutting "X_Kopie" back
  // to the maximum and adding "_Kopie" again would give the same name for ever.
  QString last = name;
  for (std::int32_t k = 1;; ++k) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Es gibt schon ein Entity mit diesem Namen"));
    if (k > (MaxLength - 1) / kopie) return Names.takeNumbered(last, MaxLength);
    last = CutName(name, MaxLength - k * kopie) + kKopie.repeated(k);
    if (!Names.has(last)) {
      Names.add(last);
      return last;
    }
  }
}
