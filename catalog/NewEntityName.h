#pragma once
// The question for the name of a new entity or table, asked by the diagrams of both model sides.
#include <QString>

#include "catalog/TypedName.h"
#include "frame/Messages.h"

// Asks until the catalogue takes the name; empty when the question was cancelled.
template <typename Catalogue>
QString AskNewEntityName(const Catalogue& types) {
  for (;;) {
    QString name = InputName(QStringLiteral("Bitte den Namen eingeben"), QStringLiteral("Entity-Namen"), QString());
    if (name.isEmpty()) return name;
    switch (TakeTypedName(types, name, QStringLiteral("Entity"))) {
      case TypedName::Taken: return name;
      case TypedName::Invalid:
        ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Der Entity-Name muss mit einem Buchstaben beginnen"));
        break;
      case TypedName::TooLong: break;
    }
  }
}
