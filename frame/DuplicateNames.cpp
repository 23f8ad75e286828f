/*
 * Collects every name a model defines together with its owner, then reports the earliest clash,
 * first among all names and then among entity short names. FirstRepeatedName finds the pair of
 * positions, and Report builds the message from TypText and the wording_ texts. Names are kept as
 * views and owners as pointers, so the strings passed in must outlive the checker.
 */
#include "frame/DuplicateNames.h"

#include <QHash>

#include "frame/Messages.h"

std::pair<std::int32_t, std::int32_t> FirstRepeatedName(const std::vector<QStringView>& names) {
  QHash<QStringView, std::int32_t> firstAt;  // position + 1, so that 0 is a name not met yet
  firstAt.reserve(static_cast<qsizetype>(names.size()));
  std::pair<std::int32_t, std::int32_t> found{-1, -1};
  const auto count = static_cast<std::int32_t>(names.size());
  for (std::int32_t j = 0; j < count; ++j) {
    // operator[] inserts 0 for a name not met yet, which is why positions are stored plus one.
    std::int32_t& first = firstAt[names[static_cast<std::size_t>(j)]];
    if (first == 0) {
      first = j + 1;
    } else if (found.first < 0 || first - 1 < found.first) {
      // Positions rise, so the first repeat of a name is its next occurrence.
      found = {first - 1, j};
    }
  }
  return found;
}

void DuplicateNames::reserve(qsizetype names, qsizetype entities) {
  names_.reserve(static_cast<std::size_t>(names));
  owners_.reserve(static_cast<std::size_t>(names));
  entities_.reserve(static_cast<std::size_t>(entities));
  shortNames_.reserve(static_cast<std::size_t>(entities));
}

void DuplicateNames::add(Kind kind, const QString& name, const QString& owner, const QString* column) {
  names_.push_back(name);
  // Only the addresses of owner and column are kept; TypText dereferences column only for Check
  // entries.
  owners_.push_back({kind, &owner, column});
}

void DuplicateNames::addShortName(const QString& entity, const QString& shortName) {
  entities_.push_back(&entity);
  shortNames_.push_back(shortName);
}

QString DuplicateNames::TypText(std::size_t position) const {
  const Owner& o = owners_[position];
  const QString& name = *o.name;
  switch (o.kind) {
    case Entity:
      return QStringLiteral("Entity: ") + name;
    case PKName:
      // PKName shows the repeated name itself rather than the owner's name.
      return QStringLiteral("Entity PK_Name: ") + names_[position].toString();
    case Check:
      return QStringLiteral("CheckBedingung des Attributs ") + *o.column + QStringLiteral(" des Entity: ") + name;
    case Relation:
      return QStringLiteral("Relation: ") + name;
    case FKName:
      return wording_.fkName + name;
    case Sequenz:
      return QStringLiteral("Sequenz: ") + name;
    case Generator:
      return QStringLiteral("Generator: ") + name;
  }
  return QString();
}

bool DuplicateNames::Report() const {
  const QString caption = QStringLiteral("Prüfung auf doppelte Namen");
  if (const auto [i, j] = FirstRepeatedName(names_); i >= 0) {
    const auto a = static_cast<std::size_t>(i);
    const auto b = static_cast<std::size_t>(j);
    ShowMessageText(false, caption,
                    wording_.heading + QStringLiteral("\r\nName1: ") + names_[a].toString() +
                        QStringLiteral("\r\nTyp1 : ") + TypText(a) + QStringLiteral("\r\n\r\n") + wording_.secondName +
                        names_[b].toString() + QStringLiteral("\r\n") + wording_.secondTyp + TypText(b));
    return false;
  }
  // Short names are checked only when no full name repeats, so one report shows one clash.
  if (const auto [i, j] = FirstRepeatedName(shortNames_); i >= 0) {
    const auto a = static_cast<std::size_t>(i);
    const auto b = static_cast<std::size_t>(j);
    ShowMessageText(false, caption,
                    QStringLiteral("Doppelte Bezeichnung (KurzName) in den Entities\r\nName: ") + *entities_[a] +
                        QStringLiteral("   Kurzname: ") + shortNames_[a].toString() + QStringLiteral("\r\nName: ") +
                        *entities_[b] + QStringLiteral("   Kurzname: ") + shortNames_[b].toString());
    return false;
  }
  return true;
}
