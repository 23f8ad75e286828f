// The README's table of the ER types a built-in definition lacks is taken from what the ERM
// check refuses for that target, so it cannot drift from the definitions.
#include <gtest/gtest.h>

#include <QFile>

#include "catalog/BuiltInDefinitions.h"
#include "catalog/K_DataBase_TypListe.h"
#include "catalog/L_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "engines/transfer_host.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

const QString kTableHeader = QStringLiteral("| definition | ER types it lacks |");
const QString kFinding = QStringLiteral("   Attributtyp nicht vorhanden: ");

// The ER types whose attributes the ERM check refuses for that target: a diagram with one
// attribute of each type of the generic list, checked through a real receiver.
QStringList RefusedTypes(const QString& defFile) {
  RecordingMessageService messages;
  L::CProject target;
  target.Init(DefDir + defFile);
  transfer::IntoProject host(target, DefDir + defFile);
  K::CProject diagram;
  const K::CDataBase_TypListe* types = diagram.getDataBase_TypListe();
  QStringList attribs;
  for (std::int32_t i = 0; i < types->getDataTypCount(); ++i) {
    attribs << QStringLiteral("A%1:%2").arg(i).arg(types->getDataTyp(i).Name);
  }
  ktest::AddEntity(diagram, QStringLiteral("E"), attribs);
  const bool passed = !diagram.ERMCheck().isEmpty();
  QStringList refused;
  for (const RecordingMessageService::Entry& e : messages.entries()) {
    for (const QString& line : e.text.split(QStringLiteral("\r\n"))) {
      if (!line.contains(kFinding)) continue;
      refused << line.section(QStringLiteral("  ("), 1);
    }
  }
  EXPECT_EQ(passed, refused.isEmpty()) << defFile.toStdString() << ": " << messages.texts().join('|').toStdString();
  return refused;
}

// Lines "definition: TYPE, TYPE" in the order of the built-in definitions, one for each that
// lacks a type.
QStringList ComputedTable() {
  QStringList out;
  for (const catalog::BuiltInDefinition& def : catalog::BuiltInDefinitions()) {
    const QStringList refused = RefusedTypes(def.fileName);
    if (!refused.isEmpty()) out << def.fileName + QStringLiteral(": ") + refused.join(QStringLiteral(", "));
  }
  return out;
}

// The README's table in the same lines; a row may name several definitions, comma-separated.
QStringList ReadmeTable(const QStringList& order) {
  QFile file(QStringLiteral(QUANDREL_SOURCE_DIR "/README.md"));
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("README.md not readable")};
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  qsizetype at = 0;
  while (at < lines.size() && lines[at].trimmed() != kTableHeader) ++at;
  if (at == lines.size()) return {QStringLiteral("no table headed ") + kTableHeader};
  QMap<qsizetype, QString> rows;  // by the definition's place in the built-in order
  QStringList unknown;
  for (at += 2; at < lines.size() && lines[at].trimmed().startsWith(QLatin1Char('|')); ++at) {
    const QStringList cells = lines[at].trimmed().split(QLatin1Char('|'));
    if (cells.size() != 4) return {QStringLiteral("not a row of two cells: ") + lines[at]};
    QStringList types = cells[2].split(QLatin1Char(','));
    for (QString& t : types) t = t.trimmed();
    for (QString def : cells[1].split(QLatin1Char(','))) {
      def = def.trimmed();
      const QString row = def + QStringLiteral(": ") + types.join(QStringLiteral(", "));
      const qsizetype place = order.indexOf(def);
      if (place < 0 || rows.contains(place)) unknown << row;
      else rows.insert(place, row);
    }
  }
  return rows.values() + unknown;
}

TEST(MissingTypes, ReadmeTableIsWhatTheErmCheckRefusesForEachBuiltInDefinition) {
  ScopedDefDir defDir;
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  QStringList order;
  for (const catalog::BuiltInDefinition& def : catalog::BuiltInDefinitions()) order << def.fileName;
  EXPECT_EQ(ReadmeTable(order), ComputedTable());
}

}  // namespace
