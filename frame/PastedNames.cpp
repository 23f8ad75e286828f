#include "frame/PastedNames.h"

#include <algorithm>

#include "frame/Messages.h"

QString PastedNames::Take(QString name) {
  // The walk stands after the entity that last lengthened the name.
  qsizetype after = -1;
  for (;;) {
    const auto found = Positions.constFind(name);
    if (found == Positions.constEnd()) break;
    const auto next = std::upper_bound(found->begin(), found->end(), after);
    if (next == found->end()) break;
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Es gibt schon ein Entity mit diesem Namen"));
    name += QStringLiteral("_Kopie");
    after = *next;
  }
  note(name);
  return name;
}
