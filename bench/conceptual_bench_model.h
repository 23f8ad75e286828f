#pragma once
// The conceptual model the benchmarks work on: N entities with 10 attributes each (the first an
// INTEGER key), a relation from each entity to the next (every tenth many-to-many with one
// relation attribute) and N/10 ternary relations. "ERM.def" is written into a temporary
// definition folder on first use.
#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/model/K_Project.h"
#include "frame/Records.h"

namespace bench {

constexpr int kAttribs = 10;

struct Folder {
  QTemporaryDir dir;
  Folder() {
    DefDir = dir.path() + "/def/";
    QDir().mkpath(DefDir);
  }
  QString file(int n) const { return dir.path() + QString("/model%1.dbk").arg(n); }
};

inline Folder& TheFolder() {
  static Folder folder;
  return folder;
}

inline std::unique_ptr<K::CAttrib> NewAttrib(K::CProject& project, const QString& name, const QString& typ) {
  auto a = std::make_unique<K::CAttrib>(project.getDataBase_TypListe(), name, project.getCounter());
  a->setDataTyp(typ, typ == "INTEGER" ? 0 : 40, 0);
  return a;
}

inline std::unique_ptr<K::CProject> BuildConceptualModel(int n) {
  TheFolder();  // "ERM.def" is written there on first use
  auto project = std::make_unique<K::CProject>();
  if (project->getDataBase_TypListe()->getDataTypCount() == 0) std::abort();
  CCounter* counter = project->getCounter();
  std::vector<K::CEntity*> entities;
  for (int i = 0; i < n; ++i) {
    auto entity = std::make_unique<K::CEntity>(QString("ENTITY_%1").arg(i), true, project.get(), counter);
    for (int c = 0; c < kAttribs; ++c) {
      auto a = NewAttrib(*project, QString("ATTRIB_%1").arg(c), c == 0 ? "INTEGER" : "CHAR");
      a->setPrimaryKey(c == 0);
      a->setNotNull(c == 0);
      entity->getAttribliste().addAttrib(std::move(a));
    }
    // Distinct short names: the first eight characters alone would repeat.
    entity->setKurzName(QString("e%1").arg(i));
    entity->setTop(100 + (i % 50) * 40);
    entity->setLeft(100 + (i / 50) * 200);
    entities.push_back(project->AddEntity(std::move(entity)));
  }
  for (int i = 0; i < n; ++i) {
    const QString name = QString("REL_%1").arg(i);
    auto r = std::make_unique<K::CRelation>(project.get(), true, name, counter);
    r->setRelationsnameERM(name);
    r->setFKRelationsnameERM("FK_" + name);
    r->setParentEntity_ID(entities[static_cast<size_t>(i)]->getObject_ID());
    r->setChildEntity_ID(entities[static_cast<size_t>((i + 1) % n)]->getObject_ID());
    if (i % 10 == 0) {
      r->setParentCardinality(3);
      r->setChildCardinality(3);
      r->getAttribliste().addAttrib(NewAttrib(*project, "MENGE", "INTEGER"));
    }
    project->AddRelation(std::move(r));
  }
  for (int i = 0; i + 2 < n; i += 10) {
    auto t = std::make_unique<K::CTernaereRelation>(project.get(), true, QString("TER_%1").arg(i), 3, counter);
    for (int k = 1; k <= 3; ++k) t->setEntity_ID(k, entities[static_cast<size_t>(i + k - 1)]->getObject_ID());
    t->setLabelname(QString("ter_%1").arg(i));
    project->AddTernaereRelation(std::move(t));
  }
  return project;
}

// Two of every five entities weak through the relation that reaches them, as the relation dialog
// marks them, unless that relation is many to many: keys are then copied from weak entities in
// chains, some of them through many-to-many relations, and a ring's last relation must be handed
// over before its first.
inline void MakeWeakChains(K::CProject& project) {
  K::CModell& m = *project.getModell();
  QHash<std::int32_t, int> place;
  for (const K::CEntity* e : m.getEntityList()) place.insert(e->getObject_ID(), static_cast<int>(place.size()));
  for (K::CRelation* r : m.getRelationList()) {
    if (place.value(r->getChildEntity_ID()) % 5 > 1) continue;
    if (r->getParentCardinality() > 1 && r->getChildCardinality() > 1) continue;
    r->setWeakRelation(true);
    m.UpdateWeakByRelation(m.getCEntity_Object_ID(r->getChildEntity_ID()));
  }
}

}  // namespace bench
