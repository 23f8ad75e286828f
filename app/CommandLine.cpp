/*
 * Turns argv into decoded parameters, then makes each file parameter an absolute, cleaned path.
 * main passes the result of CommandLineArguments to ModelFileParameters.
 */
#include "app/CommandLine.h"

#include <QDir>

#include "platform/NativeName.h"

QStringList ModelFileParameters(const QStringList& parameters) {
  QStringList out;
  out.reserve(parameters.size());
  for (qsizetype i = 0; i < parameters.size(); ++i) {
    const QString& p = parameters.at(i);
    // Only position 0 keeps "=open" as it is; an "=open" anywhere else is joined to the current
    // folder like any other name.
    if (p.isEmpty() || (i == 0 && p == QLatin1String("=open")))
      out.append(p);
    else if (p.startsWith(QLatin1Char('/')))
      out.append(QDir::cleanPath(p));
    else
      // Joined by hand: QFileInfo would take the name through UTF-8 and lose its other bytes.
      out.append(QDir::cleanPath(nativename::CurrentFolder() + QLatin1Char('/') + p));
  }
  return out;
}

QStringList CommandLineArguments(int argc, const char* const* argv) {
  QStringList out;
  for (int i = 1; i < argc; ++i) out.append(nativename::Decode(QByteArray(argv[i])));
  return out;
}
