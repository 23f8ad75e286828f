/*
 * Normalises command-line parameters into absolute, cleaned paths, leaving empty ones and a
 * leading "=open" untouched.
 */
#include "frame/CommandLine.h"

#include <QDir>
#include <QFileInfo>

QStringList ModelFileParameters(const QStringList& parameters) {
  QStringList out;
  out.reserve(parameters.size());
  for (qsizetype i = 0; i < parameters.size(); ++i) {
    const QString& p = parameters.at(i);
    if (p.isEmpty() || (i == 0 && p == QLatin1String("=open")))
      out.append(p);
    else
      out.append(QDir::cleanPath(QFileInfo(p).absoluteFilePath()));
  }
  return out;
}
