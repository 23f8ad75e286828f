/*
 * Small rules of the attribute dialog with no widgets: which default reader a type code uses,
 * which type a typed name selects at once, and what name a multi-valued attribute's table or
 * relation gets.
 */
#include "conceptual/model/K_AttribRules.h"

#include "catalog/K_DataBase_TypListe.h"
#include "frame/Records.h"
#include "platform/TextRules.h"

namespace K {

DefaultEntry ReadAttribDefault(std::int32_t code, std::int32_t total, std::int32_t scale, const QString& text) {
  // Integer(N) is read by the logical dialog only.
  return ReadDefaultEntry(code == T_INT_N ? 0 : code, total, scale, text);
}

// Exact, case-sensitive match: "DATUM" gives "DATE", "Datum" gives an empty string.
QString NameChangeTypeName(const QString& text) {
  if (text == QLatin1String("DATUM") || text == QLatin1String("DATE")) return QStringLiteral("DATE");
  if (text == QLatin1String("NAME")) return QStringLiteral("VCHAR");
  return QString();
}

QStringList GuessTypeNames(const QString& name) { return TypeNamesForName(FoldAsciiCase(name)); }

// Owner "Person" and attribute "Tel" give "Person_Tel" for the table and "Rel_Person_Tel" for the
// relation.
QString MultiNameProposal(MultiName which, const QString& owner, const QString& attribName) {
  const QString tail = owner + QLatin1Char('_') + attribName;
  return which == MultiName::Entity ? tail : QStringLiteral("Rel_") + tail;
}

TypedName TakeMultiName(const CDataBase_TypListe& types, MultiName which, const QString& owner,
                        const QString& attribName, QString& name) {
  // The name is written back through the reference, so the caller's field also holds the proposal;
  // a name of only spaces counts as empty.
  if (name.trimmed().isEmpty()) name = MultiNameProposal(which, owner, attribName);
  return TakeTypedName(types, name,
                       which == MultiName::Entity ? QStringLiteral("Entity") : QStringLiteral("Relations"));
}

}  // namespace K
