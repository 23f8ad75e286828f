#pragma once
// The tables of the three example models, in the order they are inserted, shared by the
// diagram's insert commands and the headless tools.
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

namespace L {

class CEntity;
class CProject;

struct ExampleTable {
  QString name;             // the name the table is created with
  std::int32_t routine;     // 1 CreateExample1, 2 CreateExample2
  std::int32_t number;      // the example number handed to the routine
  QString kurzName;         // set before filling when not empty
  bool weak = false;
};

// Example 1 to 3; any other number has no tables.
const QList<ExampleTable>& ExampleTables(std::int32_t example);

// A table with box, named, filled and set up as the entry says, not yet filed in the model.
std::unique_ptr<CEntity> CreateExampleTable(CProject& project, const ExampleTable& entry);

// Every table of an example, filed into the project's current model without tree nodes.
void InsertExampleTables(CProject& project, std::int32_t example);

}  // namespace L
