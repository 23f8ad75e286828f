/*
 * Converts a pipe-separated filter into Qt's name-filter syntax, pair by pair.
 */
#include "platform/FileFilter.h"

#include <QStringList>

#include "platform/Codec.h"

QString QtFileFilter(const QString& vclFilter) {
  const QStringList parts = vclFilter.split(u'|');
  QStringList filters;
  // A trailing unpaired piece, such as the empty one after a final '|', is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& text = parts.at(i);
    // A pair with both parts empty yields no filter.
    if (text.isEmpty() && parts.at(i + 1).isEmpty()) continue;
    QStringList patterns;
    for (const QString& p : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
      const QString pattern = p.trimmed();
      if (pattern == QLatin1String("*.*")) {
        patterns.append(QStringLiteral("*"));
        continue;
      }
      // Offers the original, upper-case and lower-case spellings without duplicates: "*.mdl" gives
      // "*.mdl *.MDL".
      for (const QString& spelling : {pattern, codec::AnsiUpperCase(pattern), codec::AnsiLowerCase(pattern)})
        if (!patterns.contains(spelling)) patterns.append(spelling);
    }
    filters.append(text + QStringLiteral(" (") + patterns.join(u' ') + u')');
  }
  return filters.join(QStringLiteral(";;"));
}
