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

}  // namespace smodel
