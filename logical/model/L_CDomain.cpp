/*
 * Sets up a domain's type against the catalogue it was built with, turning a type name into an
 * index and a type code.
 */
#include "logical/model/L_CDomain.h"

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "frame/Records.h"
#include "platform/Codec.h"

namespace L {

CDomain::CDomain(const CDataBase_TypListe* catalogue, const QString& name, CCounter* counter)
    : CObject(name, kTypDomain, counter->getNext()), Counter(counter), TypListe(catalogue) {
  setDBS_DataTyp(QStringLiteral("CHAR"), 50, 0);
}

void CDomain::setDBS_DataTyp(const QString& typName, std::int32_t len1, std::int32_t len2) {
  // Unlike a column's look-up, there is no NUMERIC fallback; only the exact upper-cased name
  // matches.
  DataTypIndex = TypListe->getDataTypIndex(codec::AnsiUpperCase(typName));
  if (DataTypIndex >= 0) {
    DataTypID = TypListe->getDataTyp(DataTypIndex).Typ;
  } else {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Fehlerhafter Datentyp: ") + typName);
    DataTypIndex = 0;
    DataTypID = T_STRING;
  }
  Len1 = len1;
  Len2 = len2;
}

}  // namespace L
