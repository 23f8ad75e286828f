#pragma once
// Runs a script on an engine of engines.sh (engine tests only).
#include <QFile>
#include <QProcess>
#include <QString>

#include "platform/Codec.h"
#include "support/TestEnvironment.h"

namespace engine {

// What the engine said: the refused statement, or the counts (mode "counts"), the catalogue
// ("catalogue") or the catalogue with column types ("types") of what was made.
inline QString RunScript(const QString& engine, const QString& script, const QString& mode) {
  const QString file = TestEnvironment::Root() + "tmp/kinds-" + engine + ".sql";
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly)) return "cannot write " + file;
  f.write(codec::ToAnsi(script));
  f.close();
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral(ENGINES_SH), {"run", engine, file, mode});
  if (!p.waitForFinished(600000)) return "engines.sh did not finish";
  return QString::fromLocal8Bit(p.readAll()).trimmed();
}

}  // namespace engine
