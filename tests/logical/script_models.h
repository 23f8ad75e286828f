#pragma once
// Small logical models for the check and script tests. Every object reaches its model through
// these helpers only, so a change in how the model takes ownership is made here alone.
#include <QList>
#include <QPair>
#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>

#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_CSequenz.h"
#include "catalog/L_DataBase_TypListe.h"
#include "frame/Records.h"
#include "logical/model/L_Project.h"

namespace smodel {

struct Col {
  QString name;
  QString typ = "INTEGER";
  std::int32_t len1 = 0;
  std::int32_t len2 = 0;
  bool pk = false;
  bool notNull = false;
};

inline L::CAttrib* AddColumn(L::CProject& p, L::CEntity* t, const Col& c) {
  L::CAttrib* a = t->addAttrib(std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), c.name, p.getCounter()));
  a->setDBS_DataTyp(c.typ, c.len1, c.len2);
  a->setPrimaryKey(c.pk);
  a->setNotNull(c.notNull || c.pk);
  return a;
}

inline L::CEntity* AddTable(L::CProject& p, const QString& name, const QString& pkName,
                            std::initializer_list<Col> cols = {}) {
  auto t = std::make_unique<L::CEntity>(name, true, &p, p.getCounter());
  t->setPKName(pkName);
  for (const Col& c : cols) AddColumn(p, t.get(), c);
  return p.getModell()->addCObject(std::move(t), false);
}

// Pairs of parent and child column.
inline L::CRelation* AddRelation(L::CProject& p, const QString& name, const QString& fkName, L::CEntity* parent,
                                 L::CEntity* child, const QList<QPair<L::CAttrib*, L::CAttrib*>>& pairs = {}) {
  auto r = std::make_unique<L::CRelation>(&p, name, p.getCounter());
  r->setFK_Name(fkName);
  r->setParentEntity_ID(parent ? parent->getObject_ID() : -1);
  r->setChildEntity_ID(child ? child->getObject_ID() : -1);
  for (const auto& pair : pairs) r->add_Attrib_ID(pair.first->getObject_ID(), pair.second->getObject_ID());
  return p.getModell()->addCObject(std::move(r), false);
}

// A foreign-key column in the child that copies a key column of the parent, with its relation.
inline L::CRelation* AddForeignKey(L::CProject& p, const QString& name, const QString& fkName, L::CEntity* parent,
                                   L::CAttrib* parentKey, L::CEntity* child, const QString& columnName,
                                   bool alsoKey = false) {
  L::CAttrib* c = AddColumn(p, child, {columnName, parentKey->getDataTypName(), parentKey->getDatentypLen1(),
                                       parentKey->getDatentypLen2(), alsoKey, false});
  c->setForeignKey(true);
  c->setNotNull(alsoKey);
  return AddRelation(p, name, fkName, parent, child, {{parentKey, c}});
}

inline L::CSequenz* AddSequenz(L::CProject& p, const QString& name) {
  return p.getModell()->addCObject(std::make_unique<L::CSequenz>(name, &p, p.getCounter()), false);
}

inline L::CGenerator* AddGenerator(L::CProject& p, const QString& name, std::int32_t start) {
  auto g = std::make_unique<L::CGenerator>(name, &p, p.getCounter());
  g->setStart(start);
  return p.getModell()->addCObject(std::move(g), false);
}

// The type names a model uses on one target system.
struct Types {
  QString integer = "INTEGER";
  std::int32_t intLen = 0;
  QString text = "VARCHAR";
  QString numeric = "NUMERIC";
};

// Two tables, one relation, one sequence; the key of KUNDE counts itself on systems with identity.
inline void SmallModel(L::CProject& p, const Types& ty, bool identity = false, bool sequence = true) {
  auto* kunde = AddTable(p, "KUNDE", "PK_KUNDE",
                         {{"KNR", ty.integer, ty.intLen, 0, true}, {"NAME", ty.text, 40, 0, false, true}});
  if (identity) {
    kunde->getAttrib(0)->setIdentity(true);
    kunde->getAttrib(0)->setIdentityStart(1);
    kunde->getAttrib(0)->setIdentityIncrement(1);
  }
  auto* auftrag = AddTable(p, "AUFTRAG", "PK_AUFTRAG", {{"ANR", ty.integer, ty.intLen, 0, true}});
  AddForeignKey(p, "KUNDE_AUFTRAG", "FK_AUFTRAG_KUNDE", kunde, kunde->getAttrib(0), auftrag, "KNR");
  auto* betrag = AddColumn(p, auftrag, {"BETRAG", ty.numeric, 8, 2});
  betrag->setDefaultNumeric(0);
  betrag->setCheck(true);
  betrag->setCheckName("CC_BETRAG");
  betrag->setCheckText("CHECK (BETRAG >= 0)");
  if (sequence) {
    auto* s = AddSequenz(p, "SEQ_AUFTRAG");
    s->setStart(1);
    s->setStep(1);
  }
}

// A chain of tables: each has 20 columns, a key, and a foreign key to the table before it.
inline void ChainModel(L::CProject& p, const Types& ty, int tables) {
  L::CEntity* previous = nullptr;
  for (int i = 1; i <= tables; ++i) {
    const QString n = QString::number(i).rightJustified(5, '0');
    auto* t = AddTable(p, "T" + n, "PK_T" + n, {{"ID", ty.integer, ty.intLen, 0, true}});
    for (int c = 1; c <= 18; ++c) {
      if (c % 3 == 0) {
        AddColumn(p, t, {QString("N%1").arg(c), ty.numeric, 10, 2});
      } else {
        AddColumn(p, t, {QString("C%1").arg(c), ty.text, 30, 0, false, c == 1});
      }
    }
    if (previous) {
      AddForeignKey(p, "R" + n, "FK_T" + n, previous, previous->getAttrib(0), t, "PREV_ID");
    } else {
      AddColumn(p, t, {"PREV_ID", ty.integer, ty.intLen});
    }
    previous = t;
  }
}

// A model with a case for each rule of the statements that an engine would refuse when
// broken: SQLite's key forms, inline constraints, weak keys, sequence clauses, unusable
// relations, empty constraint names, defaults, long index names, composite indexes and a
// sequence that counts down.
inline void TortureModel(L::CProject& p, const Types& ty) {
  const L::CDataBase_TypListe& cat = *p.getDataBase_TypListe();
  auto* single = AddTable(p, "T_SINGLE", "PK_T_SINGLE", {{"ID", ty.integer, ty.intLen, 0, true}});
  auto* name = AddColumn(p, single, {"NAME", ty.text, 20});
  name->setDefaultStr("O'Neil");
  name->setCheck(true);
  name->setCheckName("CC_NAME");
  name->setCheckText("CHECK (\r\n  NAME <> 'x'\r\n)");
  AddColumn(p, single, {"LEER", ty.text, 10})->setHasDefault(true);  // an empty default is left out
  const std::int32_t stamp = cat.getFirstDataTypIndexOfCode(T_DATETIME);
  if (stamp >= 0) {
    AddColumn(p, single, {"STAMP", cat.getDataTyp(stamp).Name})->setDefaultStr("2020-01-31 10:00:00");
    AddColumn(p, single, {"STAMP_LEER", cat.getDataTyp(stamp).Name})->setHasDefault(true);
  }
  auto* composite = AddTable(p, "T_COMPOSITE", "PK_T_COMPOSITE",
                             {{"A", ty.integer, ty.intLen, 0, true}, {"B", ty.integer, ty.intLen, 0, true}});
  AddColumn(p, composite, {"X", ty.numeric, 7, 2})->setDefaultNumeric(1.5);
  auto* textKey = AddTable(p, "T_TEXTKEY", "PK_T_TEXTKEY", {{"K", ty.text, 8, 0, true}});

  auto* child = AddTable(p, "T_CHILD", "PK_T_CHILD", {{"ID", ty.integer, ty.intLen, 0, true}});
  AddForeignKey(p, "SINGLE_CHILD", "FK_CHILD_SINGLE", single, single->getAttrib(0), child, "SINGLE_ID");
  auto* pair = AddForeignKey(p, "COMPOSITE_CHILD", "", composite, composite->getAttrib(0), child, "CA");
  auto* cb = AddColumn(p, child, {"CB", ty.integer, ty.intLen});
  cb->setForeignKey(true);
  pair->add_Attrib_ID(composite->getAttrib(1)->getObject_ID(), cb->getObject_ID());
  AddForeignKey(p, "TEXTKEY_CHILD", "FK_CHILD_TEXTKEY", textKey, textKey->getAttrib(0), child, "TK");
  auto* positive = child->getAttrib(0);
  positive->setCheck(true);
  positive->setCheckName(" ");
  positive->setCheckText("CHECK (ID > 0)");

  auto* weak = AddTable(p, "T_WEAK", "PK_T_WEAK", {{"N", ty.integer, ty.intLen, 0, true}});
  AddForeignKey(p, "SINGLE_WEAK", "FK_WEAK_SINGLE", single, single->getAttrib(0), weak, "SINGLE_ID", true);
  weak->setWeakByRelation(true);
  AddTable(p, "T_WEAK_NOKEY", "PK_T_WEAK_NOKEY", {{"X", ty.integer, ty.intLen}})->setWeakEntity(true);
  // A weak table whose foreign key is not among its key columns: the key is both together.
  auto* note = AddTable(p, "T_NOTE", "PK_T_NOTE", {{"LFD", ty.integer, ty.intLen, 0, true}});
  AddForeignKey(p, "SINGLE_NOTE", "FK_NOTE_SINGLE", single, single->getAttrib(0), note, "SINGLE_ID");
  note->setWeakEntity(true);

  // The check refuses the first of these (TortureCheckFinding); the script, still written for
  // files that hold such relations, leaves both out.
  auto* dangling = AddRelation(p, "DANGLING", "FK_DANGLING", single, child);
  dangling->add_Attrib_ID(single->getAttrib(0)->getObject_ID(), -12345);
  AddRelation(p, "NO_PAIRS", "FK_NO_PAIRS", single, child);

  const QString longName = QString("T_LONG_") + QString(cat.getMaxNameLength() - 7, 'L');
  AddTable(p, longName, "PK_LONG", {{"ID", ty.integer, ty.intLen, 0, true}});
  // Differs in the last character only, so both index names cut to the same.
  AddTable(p, longName.chopped(1) + "M", "PK_LONG_M", {{"ID", ty.integer, ty.intLen, 0, true}})->setKurzName("tlongm");

  if (cat.getSequenz() >= 1) {
    auto* s0 = AddSequenz(p, "SEQ_FROM_ZERO");
    s0->setStart(0);
    s0->setStep(1);
    s0->setMax(L::CSequenz::kMaxIntValue);
    auto* s1 = AddSequenz(p, "SEQ_LIMITED");
    s1->setStart(5);
    s1->setStep(2);
    s1->setMin(1);
    s1->setMax(1000);
    auto* down = AddSequenz(p, "SEQ_DOWN");
    down->setStart(-1);
    down->setStep(-2);
    down->setMin(-100);
  }
  if (cat.getGenerator()) AddGenerator(p, "GEN_ORDER", 7);
}

// What the model check says of the torture model: it names the first relation without a usable
// pair, first by list order and by name alike.
inline QString TortureCheckFinding() {
  return QStringLiteral("Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\nRelation: DANGLING");
}

// What an engine should hold after a script: the counts the model promises.
struct Counts {
  int tables = 0, primaryKeys = 0, foreignKeys = 0, checks = 0, indexes = 0, sequences = 0, generators = 0;
  bool operator==(const Counts&) const = default;
};

}  // namespace smodel
