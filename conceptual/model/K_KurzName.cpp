/*
 * Proposes a short name by lower-casing the name and keeping only a-z, with each blank turned into
 * an underscore.
 */
#include "conceptual/model/K_KurzName.h"

#include "platform/Codec.h"

namespace K {

QString ProposeKurzName(const QString& name) {
  const QString lower = codec::AnsiLowerCase(name);
  QString result;
  result.reserve(lower.size());
  for (const QChar c : lower) {
    const char16_t u = c.unicode();
    // Example: "Art Nr 2" lower-cases to "art nr 2"; the blanks become "_" and the digit is
    // dropped, giving "art_nr_".
    if (u >= u'a' && u <= u'z')
      result.append(c);
    else if (u == u' ')
      result.append(QLatin1Char('_'));
  }
  return result;
}

}  // namespace K
