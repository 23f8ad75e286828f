/*
 * Looks up the tables of one of three example models and creates, fills and files each one into a
 * project. Each example is a fixed static list of entries. Each entry says which filling routine
 * runs, the example number it gets, an optional short name and a weak flag.
 */
#include "logical/model/L_ExampleTables.h"

#include "logical/model/L_CEntity.h"
#include "logical/model/L_Project.h"

namespace L {

// The lists are function-local statics, so the returned reference stays valid for the whole
// program; an unknown example gets the shared empty list.
const QList<ExampleTable>& ExampleTables(std::int32_t example) {
  static const QList<ExampleTable> none;
  static const QList<ExampleTable> first = {
      {QStringLiteral("KUNDEN"), 1, 1, {}},
      {QStringLiteral("ARTIKEL"), 1, 2, {}},
      {QStringLiteral("BESTELLUNG"), 1, 3, {}},
  };
  static const QList<ExampleTable> second = {
      {QStringLiteral("KUNDEN"), 2, 1, {}},     {QStringLiteral("ARTIKEL"), 2, 2, {}},
      {QStringLiteral("BESTELLUNG"), 2, 3, {}}, {QStringLiteral("VERKAUFER"), 2, 4, {}},
      {QStringLiteral("RECHNUNG"), 2, 5, {}},
  };
  static const QList<ExampleTable> third = {
      {QStringLiteral("ABTEILUNG"), 1, 102, QStringLiteral("abtlg")},
      {QStringLiteral("MITARBEITER"), 1, 101, QStringLiteral("mitarb")},
      {QStringLiteral("KIND"), 1, 103, QStringLiteral("kind"), true},
  };
  switch (example) {
    case 1:
      return first;
    case 2:
      return second;
    case 3:
      return third;
    default:
      return none;
  }
}

std::unique_ptr<CEntity> CreateExampleTable(CProject& project, const ExampleTable& entry) {
  // The table takes its number from the project's counter, so each call uses up a fresh number
  // even if the table is never filed.
  auto table = std::make_unique<CEntity>(entry.name, true, &project, project.getCounter());
  if (!entry.kurzName.isEmpty()) table->setKurzName(entry.kurzName);
  // Only routine 1 selects CreateExample1; any other value, not just 2, runs CreateExample2.
  if (entry.routine == 1) {
    table->CreateExample1(entry.number);
  } else {
    table->CreateExample2(entry.number);
  }
  // The weak flag is set after the routine has filled the table, so the filling cannot reset it.
  if (entry.weak) table->setWeakEntity(true);
  return table;
}

void InsertExampleTables(CProject& project, std::int32_t example) {
  for (const ExampleTable& entry : ExampleTables(example)) project.AddEntity(CreateExampleTable(project, entry));
}

}  // namespace L
