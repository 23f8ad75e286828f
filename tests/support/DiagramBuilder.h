#pragma once
// Conceptual diagrams built the way the conceptual dialogs store them: names cleaned as the
// dialogs clean them, the short name the entity dialog proposes, the lengths the attribute
// dialog's fields take for a type, the check and unique names it proposes, defaults read by its
// rule, the names the relation dialog proposes for the logical model, cardinalities as the
// dialogs' lists store them. A proposal longer than the dialogs take (the conceptual maximum,
// 30) is refused on OK; the user then cuts it to that length.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/TypedName.h"
#include "conceptual/model/K_AttribRules.h"
#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_EntityEinstRules.h"
#include "conceptual/model/K_Modell.h"
#include "conceptual/model/K_Project.h"
#include "frame/AttribRules.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"

namespace diagram {

// The cardinalities as the relation dialog's lists store them.
enum Cardinality : std::int32_t { C = 0, One = 1, CM = 2, M = 3 };

// One attribute as typed into the attribute dialog. Length and scale below 0 take what the
// dialog's fields show after the type was chosen.
struct Attr {
  QString name;
  QString type = QStringLiteral("VCHAR");
  std::int32_t length = -1;
  std::int32_t scale = -1;
  bool key = false;
  bool notNull = false;
  bool check = false;   // ticked: the proposed name and condition are taken
  QString checkName;    // typed over the proposed check name; empty: as proposed
  QString checkText;    // typed over the proposed condition; empty: as proposed
  bool unique = false;  // ticked: the proposed name is taken
  QString defaultText;  // typed into the default field; empty: no default
  bool multi = false;   // a multi-valued attribute (entities only)
  QString multiEntity;    // typed into "Name des Entities"; empty: as proposed
  QString multiRelation;  // typed into "Name der Relation"; empty: as proposed
};

inline Attr Key(const QString& name, const QString& type = QStringLiteral("INTEGER")) {
  Attr a;
  a.name = name;
  a.type = type;
  a.key = true;
  return a;
}
inline Attr Plain(const QString& name, const QString& type = QStringLiteral("VCHAR"), std::int32_t length = -1,
                  std::int32_t scale = -1) {
  Attr a;
  a.name = name;
  a.type = type;
  a.length = length;
  a.scale = scale;
  return a;
}

class Builder {
 public:
  explicit Builder(K::CProject& project) : p_(project) {}

  K::CProject& project() { return p_; }
  K::CDataBase_TypListe& types() { return *p_.getDataBase_TypListe(); }

  // The name a dialog keeps after its name check (upper case, umlauts as two letters).
  QString validName(const QString& typed) {
    QString name = typed.trimmed();
    types().MakeValidName(name);
    return name;
  }
  // A name the dialog refused as too long, cut by the user to the length it takes.
  QString fitted(const QString& name) {
    QString cut = name.left(types().getMaxNameLength());
    while (cut.endsWith(QLatin1Char('_'))) cut.chop(1);
    return cut;
  }

  // An attribute as the attribute dialog's OK stores it. owner: the entity's name for an
  // entity's attribute (the multi-valued fields are proposed from it), empty for a relation's.
  std::unique_ptr<K::CAttrib> attrib(const Attr& given, const QString& owner) {
    const QString name = validName(given.name);
    auto a = std::make_unique<K::CAttrib>(&types(), name, p_.getCounter());
    const std::int32_t index = types().getDataTypIndex(given.type);
    const std::int32_t code = index >= 0 ? types().getDataTyp(index).Typ : T_STRING;
    // Fields after the type was chosen: a new attribute shows CHAR (50, 0) first, currency
    // leaves them as they are.
    const LengthFields fields = LengthFieldsFor(code, 0);
    std::int32_t length = fields.change ? fields.total : 50;
    std::int32_t scale = fields.change ? fields.scale : 0;
    if (given.length >= 0) length = given.length;
    if (given.scale >= 0) scale = given.scale;
    if (!given.defaultText.isEmpty()) {
      const DefaultEntry value = K::ReadAttribDefault(code, length, scale, given.defaultText);
      a->setDefault(value.AppliedTo(a->getDefault()));
    }
    a->setDataTyp(given.type, length, scale);
    const bool multi = given.multi && !owner.isEmpty() && !given.key;
    a->setPrimaryKey(given.key);
    // A key is not null; so is a unique attribute, which cannot be a key.
    a->setNotNull(given.key || given.notNull || given.unique);
    a->setMultiAttribut(multi);
    if (multi) {
      QString typed[2] = {given.multiEntity, given.multiRelation};
      for (const K::MultiName which : {K::MultiName::Entity, K::MultiName::Relation}) {
        QString& n = typed[static_cast<int>(which)];
        if (K::TakeMultiName(types(), which, owner, name, n) == TypedName::TooLong) n = fitted(validName(n));
      }
      a->setMultiAttributEntityName(typed[0]);
      a->setMultiAttributRelationName(typed[1]);
    }
    a->setCheckAttribute(given.check);
    if (given.check) {
      QString checkName =
          given.checkName.isEmpty() ? CheckNameProposal(name, types().getMaxNameLength()) : given.checkName;
      types().MakeValidName(checkName);
      a->setCheckName(checkName);
      a->setCheckBedingung(given.checkText.isEmpty() ? CheckTextProposal(name).trimmed() : given.checkText);
    }
    if (given.unique && !given.key) {
      a->setUnique(true);
      a->setUniqueName(UniqueNameProposal(name));
    }
    return a;
  }

  // An entity as the entity dialog stores it: the short name proposed (letters of the name in
  // lower case), cut to the 8 characters the dialog takes, or as typed, made valid in lower case;
  // weak is the dialog's weak-entity box.
  K::CEntity* entity(const QString& typedName, const QList<Attr>& attrs, bool weak = false,
                     const QString& shortName = QString()) {
    const QString name = validName(typedName);
    auto e = std::make_unique<K::CEntity>(name, true, &p_, p_.getCounter());
    QString kurz = shortName;
    if (kurz.isEmpty()) kurz = ProposeKurzName(name).left(8);
    else K::TakeKurzName(types(), kurz);
    e->setKurzName(kurz);
    e->setWeakEntity(weak);
    for (const Attr& a : attrs) e->getAttribliste().addAttrib(attrib(a, name));
    K::CEntity* filed = p_.AddEntity(std::move(e));
    filed->setTop(100 + 150 * (placed_ / 6));
    filed->setLeft(100 + 220 * (placed_ % 6));
    ++placed_;
    return filed;
  }

  // A relation as the new-relation command and the relation dialog store it: the relation's
  // name proposed as parent_child (typedName replaces it), the logical names proposed from that
  // proposal (logicalName replaces them, as a user does after the duplicate-name notice),
  // cardinalities, the weak choice (forced for a weak child), the self-relation corner, the
  // relation's attributes and the foreign-key name as typed (empty: "FK_" + the logical name).
  K::CRelation* relation(K::CEntity* parent, K::CEntity* child, std::int32_t parentCard, std::int32_t childCard,
                         bool weak = false, const QString& logicalName = QString(), const QList<Attr>& attrs = {},
                         const QString& typedName = QString(), std::int32_t corner = 1,
                         const QString& fkName = QString()) {
    const QString proposed = fitted(parent->getName() + QLatin1Char('_') + child->getName());
    auto r = std::make_unique<K::CRelation>(&p_, true, proposed, p_.getCounter());
    r->setParentEntity_ID(parent->getObject_ID());
    r->setChildEntity_ID(child->getObject_ID());
    const QString erm = validName(logicalName.isEmpty() ? proposed : logicalName);
    QString fk = fkName.isEmpty() ? QStringLiteral("FK_") + (logicalName.isEmpty() ? proposed : logicalName) : fkName;
    types().MakeValidName(fk);
    fk = fitted(fk);
    r->setName(typedName.isEmpty() ? proposed : typedName.trimmed().toUpper());
    r->setLabelname(typedName.isEmpty() ? proposed.toLower() : typedName.trimmed());
    r->setRelationsnameERM(erm);
    r->setFKRelationsnameERM(fk);
    r->setParentCardinality(parentCard);
    r->setChildCardinality(childCard);
    const bool isWeak = weak || child->isWeakEntity();
    r->setWeakRelation(isWeak);
    r->setSelfRelationPos(corner);
    r->setAttribsToChild(2);  // the dialog's box stays ticked unless unticked by hand
    for (const Attr& a : attrs) r->getAttribliste().addAttrib(attrib(a, QString()));
    K::CRelation* filed = p_.AddRelation(std::move(r));
    p_.getModell()->UpdateWeakByRelation(child);
    return filed;
  }

  // A ternary relation as the new-ternary command and its dialog store it: the name proposed
  // from the three entities (typedName replaces it), the label, each cardinality CM unless
  // given, the attributes.
  K::CTernaereRelation* ternary(K::CEntity* a, K::CEntity* b, K::CEntity* c, const QString& label,
                                const QList<Attr>& attrs = {}, const QString& typedName = QString(),
                                QList<std::int32_t> cards = {CM, CM, CM}) {
    const QString proposed = fitted(a->getName() + QLatin1Char('_') + b->getName() + QLatin1Char('_') + c->getName());
    const QString name = validName(typedName.isEmpty() ? proposed : typedName);
    auto t = std::make_unique<K::CTernaereRelation>(&p_, true, name, 3, p_.getCounter());
    const K::CEntity* entities[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
      t->setEntity_ID(k + 1, entities[k]->getObject_ID());
      t->setCardinality(k + 1, cards.value(k, CM));
    }
    t->setLabelname(label.trimmed());
    for (const Attr& x : attrs) t->getAttribliste().addAttrib(attrib(x, QString()));
    return p_.AddTernaereRelation(std::move(t));
  }

 private:
  K::CProject& p_;
  int placed_ = 0;
};

}  // namespace diagram
