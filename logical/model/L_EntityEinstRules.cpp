/*
 * Builds the text of one attribute-grid row and checks the names entered in a table dialog.
 * CheckEntityNames tests, in order, the name, the short name, uniqueness among the tables and the
 * primary-key constraint name. It stops at the first failure after a message box and returns the
 * field to focus. Only fields that passed are written back into names, so later fields stay as
 * typed.
 */
#include "logical/model/L_EntityEinstRules.h"

#include "catalog/L_DataBase_TypListe.h"
#include "catalog/TypedName.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "platform/Codec.h"

namespace L {

namespace {

const QString kKurzCaption = QStringLiteral("Prüfung des Kurznamen");

QString KeyText(const CAttrib& a) {
  if (a.getPrimaryKey() && a.getForeignKey()) return QStringLiteral("PK FK");
  if (a.getPrimaryKey()) return QStringLiteral("PK");
  if (a.getForeignKey()) return QStringLiteral("FK");
  return QString();
}

// A name refused as invalid gets the invalid-name box; one too long has had the catalogue's notice.
bool TakesName(const CDataBase_TypListe& catalogue, QString& name, const QString& kind) {
  const TypedName taken = TakeTypedName(catalogue, name, kind);
  // Only TypedName::Taken counts as success; every other outcome returns false.
  if (taken == TypedName::Invalid) ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
  return taken == TypedName::Taken;
}

}  // namespace

QStringList AttribGridRow(const CAttrib& a, std::int32_t index) {
  // The shown position is 1-based, so index 0 shows 1; an attribute that is not unique shows a
  // dash in the unique column.
  return {QString::number(index + 1),
          KeyText(a),
          a.getName(),
          a.getDataTypName(),
          a.getStringDatentypLen1(),
          a.getStringDatentypLen2(),
          a.getDomainName(),
          a.isNotNull() ? QStringLiteral("NOT NULL") : QString(),
          a.getHasDefault() ? QStringLiteral("x") : QString(),
          a.getDefaultString(false),
          a.getCheckName(),
          a.getUnique() ? a.getUniqueName() : QStringLiteral("-"),
          a.getBeschreibung()};
}

QString ProposedPKName(const QString& tableName, std::int32_t maxLength) {
  // CutName shortens the prefixed name to maxLength; for table KUNDEN the proposal starts from
  // PK_KUNDEN.
  return CutName(QStringLiteral("PK_") + tableName, maxLength);
}

EntityNameField CheckEntityNames(const CDataBase_TypListe& catalogue, TEntityNames& names, const CEntity& table,
                                 const QList<CEntity*>& tables, bool hasPrimaryKey) {
  QString name = names.Name.trimmed();
  if (name.isEmpty()) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Bitte eine Bezeichnung eingeben"));
    return EntityNameField::Name;
  }
  if (!TakesName(catalogue, name, QStringLiteral("Entity"))) return EntityNameField::Name;
  names.Name = name;

  QString kurz = names.KurzName.trimmed();
  if (kurz.isEmpty()) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Bitte eine Bezeichnung für den Kurznamen eingeben"));
    return EntityNameField::KurzName;
  }
  // The length is checked on the trimmed text; a nine-letter short name is refused, and the box
  // shows its first eight letters.
  if (kurz.size() > 8) {
    ShowWarningBox(kKurzCaption,
                   QStringLiteral("Für den Kurznamen ist eine maximale Länge von 8 Buchstaben erlaubt\r\n") + kurz.left(8));
    return EntityNameField::KurzName;
  }
  if (!catalogue.MakeValidName(kurz)) {
    ShowWarningBox(kKurzCaption, InvalidNameText());
    return EntityNameField::KurzName;
  }
  names.KurzName = kurz;

  // The comparison ignores case and skips the table itself, so a table that keeps its own name
  // passes.
  const QString upper = codec::AnsiUpperCase(names.Name);
  for (const CEntity* other : tables) {
    if (other == &table) continue;
    if (codec::AnsiUpperCase(other->getName()) == upper) {
      ShowWarningBox(QStringLiteral("Prüfung auf doppelte Namen"), QStringLiteral("Der Entityname ist schon vergeben!"));
      // On a clash the name field is reset to the table's current name.
      names.Name = table.getName();
      return EntityNameField::Name;
    }
  }

  // The key's constraint name is written into the script like the table's; it may stay empty.
  QString pkName = names.PKName.trimmed();
  if (pkName.isEmpty()) {
    // An empty constraint name is refused only when the table has a primary key; otherwise it is
    // stored empty.
    if (hasPrimaryKey) {
      ShowWarningBox(QStringLiteral("Primary-Key"),
                     QStringLiteral("Bitte tragen Sie einen Namen für die Primary-Key Contraint ein"));
      return EntityNameField::PKName;
    }
  } else if (!TakesName(catalogue, pkName, QStringLiteral("Primary-Key"))) {
    return EntityNameField::PKName;
  }
  names.PKName = pkName;
  return EntityNameField::None;
}

}  // namespace L
