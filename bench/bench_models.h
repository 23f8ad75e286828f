/*
 * BuildModel first makes sure the shared Folder exists, which points DefDir at the temporary
 * folder and writes the default definition files there, then initialises a project from its
 * interbase.def. Tables are added one at a time, each with two INTEGER columns followed by
 * eighteen VARCHAR(40) columns. Each table after the first gets a relation from the previous table
 * whose foreign key is the new table's second column and whose referenced key is the previous
 * table's first column.
 */
#pragma once
// The logical model the benchmarks share: N tables with 20 columns each and a relation from each
// table to the one before it, on the built-in definitions of a temporary folder.
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_Project.h"

namespace bench {

constexpr int kColumns = 20;

struct Folder {
  QTemporaryDir dir;
  Folder() {
    DefDir = dir.path() + "/def/";
    QDir().mkpath(DefDir);
    L::CDataBase_TypListe::WriteDefaultDefFiles();
  }
  QString file(int n) const { return dir.path() + QString("/model%1.dbl").arg(n); }
};

inline Folder& TheFolder() {
  // The folder is a function-local static, so it and its definition files are made once per
  // program and removed by QTemporaryDir when the program ends.
  static Folder folder;
  return folder;
}

inline std::unique_ptr<L::CProject> BuildModel(int tables) {
  TheFolder();  // the definitions must be there first
  auto project = std::make_unique<L::CProject>();
  project->Init(DefDir + "interbase.def");
  // With no data types read, the program aborts instead of timing a model whose columns have no
  // known types.
  if (project->getDataBase_TypListe()->getDataTypCount() == 0) std::abort();
  CCounter* counter = project->getCounter();
  L::CDataBase_TypListe* catalogue = project->getDataBase_TypListe();
  L::CEntity* previous = nullptr;
  for (int i = 0; i < tables; ++i) {
    auto newTable = std::make_unique<L::CEntity>(QString("TABLE_%1").arg(i), true, project.get(), counter);
    for (int c = 0; c < kColumns; ++c) {
      L::CAttrib* column = newTable->addAttrib(std::make_unique<L::CAttrib>(catalogue, QString("COLUMN_%1").arg(c), counter));
      // Columns 0 and 1 are INTEGER (column 0 is the not-null primary key, column 1 later serves
      // as the foreign key); the rest are VARCHAR with length 40.
      column->setDBS_DataTyp(c == 0 || c == 1 ? "INTEGER" : "VARCHAR", c < 2 ? 0 : 40, 0);
      column->setPrimaryKey(c == 0);
      column->setNotNull(c == 0);
    }
    // Fifty tables per layout column, 40 apart: table 120 gets top 100 + 20 * 40 = 900 and left
    // 100 + 2 * 200 = 500.
    newTable->setTop(100 + (i % 50) * 40);
    newTable->setLeft(100 + (i / 50) * 200);
    // AddEntity takes ownership and returns the stored table, which the next iteration uses as
    // previous.
    L::CEntity* table = project->AddEntity(std::move(newTable));
    if (previous) {
      auto relation = std::make_unique<L::CRelation>(project.get(), previous->getName() + "_" + table->getName(), counter);
      relation->setFK_Name("FK_" + relation->getName());
      relation->setParentEntity_ID(previous->getObject_ID());
      relation->setChildEntity_ID(table->getObject_ID());
      L::CAttrib* fk = table->getAttrib(1);
      fk->setForeignKey(true);
      fk->setRelation_ID(relation->getObject_ID());
      // This pairs the parent's key column with the child's foreign key column, the same ids that
      // were set on fk just above.
      relation->add_Attrib_ID(previous->getAttrib(0)->getObject_ID(), fk->getObject_ID());
      project->AddRelation(std::move(relation));
    }
    previous = table;
  }
  return project;
}

}  // namespace bench
