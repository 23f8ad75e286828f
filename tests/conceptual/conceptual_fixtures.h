#pragma once
// Test doubles of the conceptual side: a pane that records its callbacks, a dialog service that
// answers save dialogs with a chosen name.
#include <QStringList>

#include "conceptual/model/K_DialogService.h"
#include "conceptual/model/K_EntityInterface.h"
#include "conceptual/model/K_Project.h"

namespace ktest {

class RecordingPane : public K::EntityInterface {
 public:
  QStringList calls;
  void Int_AddCObject(K::CObject* o) override { calls << QString("add %1 %2").arg(o->getTyp()).arg(o->getName()); }
  void Int_RenameCObject(K::CObject* o, const QString&, const QString& n) override {
    calls << QString("rename %1 %2").arg(o->getTyp()).arg(n);
  }
  void Int_deleteCObject(K::CObject* o) override { calls << QString("delete %1 %2").arg(o->getTyp()).arg(o->getName()); }
  void RepaintDiagram() override { calls << "repaint"; }
  void setMoving(bool) override {}
};

// Answers every save dialog with the given name (none: cancelled) and records the requests.
class SaveChooser : public K::DialogService {
 public:
  QString answer;
  QList<SaveDialogRequest> requests;
  SaveChooser() { K::InstallDialogService(this); }
  ~SaveChooser() override { K::InstallDialogService(nullptr); }
  bool ChooseSaveFile(const SaveDialogRequest& request, QString& fileName) override {
    requests << request;
    if (answer.isEmpty()) return false;
    fileName = answer;
    return true;
  }
};

// An entity of the project's model with attributes "name:TYPE" (a leading '*' marks a key, a
// leading '+' a multi-valued attribute with the names its dialog proposes).
inline K::CEntity* AddEntity(K::CProject& p, const QString& name, const QStringList& attribs = {}) {
  auto e = std::make_unique<K::CEntity>(name, true, &p, p.getCounter());
  for (QString a : attribs) {
    const bool key = a.startsWith('*');
    const bool multi = a.startsWith('+');
    if (key || multi) a.remove(0, 1);
    const QStringList parts = a.split(':');
    auto attrib = std::make_unique<K::CAttrib>(p.getDataBase_TypListe(), parts[0], p.getCounter());
    attrib->setDataTyp(parts.value(1, "CHAR"), parts.value(1) == "INTEGER" ? 0 : 40, 0);
    attrib->setPrimaryKey(key);
    attrib->setNotNull(key);
    if (multi) {
      attrib->setMultiAttribut(true);
      attrib->setMultiAttributEntityName(name + "_" + parts[0]);
      attrib->setMultiAttributRelationName("Rel_" + name + "_" + parts[0]);
    }
    e->getAttribliste().addAttrib(std::move(attrib));
  }
  return p.AddEntity(std::move(e));
}

inline K::CRelation* AddRelation(K::CProject& p, const QString& name, const K::CEntity* parent,
                                 const K::CEntity* child, bool weak = false) {
  auto r = std::make_unique<K::CRelation>(&p, true, name, p.getCounter());
  r->setParentEntity_ID(parent->getObject_ID());
  r->setChildEntity_ID(child->getObject_ID());
  r->setWeakRelation(weak);
  r->setRelationsnameERM(name.toUpper());
  r->setFKRelationsnameERM("FK_" + name.toUpper());
  return p.AddRelation(std::move(r));
}

inline K::CTernaereRelation* AddTernary(K::CProject& p, const QString& name, const K::CEntity* a, const K::CEntity* b,
                                        const K::CEntity* c) {
  auto t = std::make_unique<K::CTernaereRelation>(&p, true, name, 3, p.getCounter());
  t->setEntity_ID(1, a->getObject_ID());
  t->setEntity_ID(2, b->getObject_ID());
  t->setEntity_ID(3, c->getObject_ID());
  return p.AddTernaereRelation(std::move(t));
}

}  // namespace ktest
