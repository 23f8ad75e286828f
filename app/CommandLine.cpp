#include "app/CommandLine.h"

#include <QDir>
#include <QFileInfo>

#include "platform/NativeName.h"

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

QStringList CommandLineArguments(int argc, const char* const* argv) {
  QStringList out;
  for (int i = 1; i < argc; ++i) out.append(nativename::Decode(QByteArray(argv[i])));
  return out;
}
