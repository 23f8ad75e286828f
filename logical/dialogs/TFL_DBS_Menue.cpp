/*
 * Defines the five logical list kinds and the constructors of the five list dialogs built on them.
 * Each kind maps the shared form's calls (count, name, edit, insert, remove, and for some the
 * delete check or status texts) onto the model's accessors for one object type and onto one pane
 * command. The model and pane those calls read are handed over by Prepare through PrepareFor, so
 * no kind method may run before Prepare. Execute is Prepare followed by the modal run. The
 * LIST_FORM macro ties each dialog class to its kind, its "New" caption, its window caption and
 * its object name.
 */
#include "logical/dialogs/TFL_DBS_Menue.h"

#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "logical/model/L_CDomain.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_CSequenz.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_PaneCommands.h"

namespace {

using L::CModell;

// Tables, relations, domains, generators and sequences differ in the list they read, the
// object's edit call and the pane command of "New".
class EntityKind final : public LogicalListKind {
 public:
  EntityKind() : LogicalListKind(EntityListTexts()) {}
  int count() const override { return model->getEntityCount(); }
  QString name(int i) const override { return model->getEntity(i)->getName(); }
  void edit(int i) override { model->getEntity(i)->Edit(); }
  // Returns true whether or not a pane was given; the insertion itself is left entirely to the
  // pane's command.
  bool insertNew() override {
    if (pane) pane->InsertEntity();
    return true;
  }
  // Asks the model whether any relation still refers to this table. If none does, it returns true.
  // Otherwise it shows the has-relations message and returns false.
  bool mayDelete(int i) override {
    if (!model->HasRelations(model->getEntity(i))) return true;
    ShowEntityHasRelations();
    return false;
  }
  // All five kinds in this file pass true as the second argument to DeleteCObject.
  void remove(int i) override { model->DeleteCObject(model->getEntity(i), true); }
};

// Relations use the default delete check. They add statusTexts, which shows the two tables a
// relation joins.
class RelationKind final : public LogicalListKind {
 public:
  RelationKind() : LogicalListKind(RelationListTexts()) {}
  int count() const override { return model->getRelationCount(); }
  QString name(int i) const override { return model->getRelation(i)->getName(); }
  void edit(int i) override { model->getRelation(i)->Edit(); }
  bool insertNew() override {
    if (pane) pane->InsertRelation();
    return true;
  }
  void remove(int i) override { model->DeleteCObject(model->getRelation(i), true); }
  // A table that is missing leaves its panel empty.
  QStringList statusTexts(int i) const override {
    // Looks up both ends by object ID, so the result always has two entries, parent first.
    // Example: parent found as KUNDE and child ID unknown gives {"KUNDE", ""}.
    const L::CRelation* rel = model->getRelation(i);
    const L::CEntity* parent = model->findCEntity_Object_ID(rel->getParentEntity_ID());
    const L::CEntity* child = model->findCEntity_Object_ID(rel->getChildEntity_ID());
    return {parent ? parent->getName() : QString(), child ? child->getName() : QString()};
  }
};

class DomainKind final : public LogicalListKind {
 public:
  // Domains, generators and sequences give their question and caption inline, where tables and
  // relations take theirs from a texts helper.
  DomainKind()
      : LogicalListKind({QStringLiteral("Wollen Sie wirklich die Domain"), QStringLiteral("Domain löschen"), true, {}}) {}
  int count() const override { return model->getDomainCount(); }
  QString name(int i) const override { return model->getDomain(i)->getName(); }
  void edit(int i) override { model->getDomain(i)->Edit(); }
  bool insertNew() override {
    if (pane) pane->InsertDomain();
    return true;
  }
  void remove(int i) override { model->DeleteCObject(model->getDomain(i), true); }
};

class GeneratorKind final : public LogicalListKind {
 public:
  GeneratorKind()
      : LogicalListKind(
            {QStringLiteral("Wollen Sie wirklich den Generator"), QStringLiteral("Generator löschen"), true, {}}) {}
  int count() const override { return model->getGeneratorCount(); }
  QString name(int i) const override { return model->getGenerator(i)->getName(); }
  // Generators and sequences edit against the model's type catalogue, which is dereferenced here
  // and so must exist.
  void edit(int i) override { model->getGenerator(i)->Edit(*model->getDataBase_TypListe()); }
  bool insertNew() override {
    if (pane) pane->InsertGenerator();
    return true;
  }
  void remove(int i) override { model->DeleteCObject(model->getGenerator(i), true); }
};

class SequenzKind final : public LogicalListKind {
 public:
  SequenzKind()
      : LogicalListKind({QStringLiteral("Wollen Sie wirklich die Sequenz"), QStringLiteral("Sequenz löschen"), true, {}}) {}
  int count() const override { return model->getSequenzCount(); }
  QString name(int i) const override { return model->getSequenz(i)->getName(); }
  void edit(int i) override { model->getSequenz(i)->Edit(*model->getDataBase_TypListe()); }
  bool insertNew() override {
    if (pane) pane->InsertSequenz();
    return true;
  }
  void remove(int i) override { model->DeleteCObject(model->getSequenz(i), true); }
};

}  // namespace

TFL_DBS_Menue::TFL_DBS_Menue(std::unique_ptr<LogicalListKind> kind, const QString& newCaption,
                             const QString& formCaption, QWidget* parent)
    : TFListForm(std::move(kind), newCaption, formCaption, parent) {}

// Only forwards to the shared form's PrepareFor.
void TFL_DBS_Menue::Prepare(L::CModell& model, L::PaneCommands* pane) { PrepareFor(model, pane); }

void TFL_DBS_Menue::Execute(L::CModell& model, L::PaneCommands* pane) {
  Prepare(model, pane);
  exec();
}

// Expands to the constructor of one dialog class. It gives the base a fresh kind instance and both
// captions, then sets the object name. In the captions, "&" marks the Qt keyboard mnemonic.
#define LIST_FORM(Class, Kind, name, newCaption, caption)                                          \
  Class::Class(QWidget* parent)                                                                     \
      : TFL_DBS_Menue(std::make_unique<Kind>(), QStringLiteral(newCaption), QStringLiteral(caption), \
                      parent) {                                                                     \
    setObjectName(QStringLiteral(name));                                                            \
  }

// Example: TFL_DBS_Domain_Menue gets a DomainKind, the button caption "&Neue Domain" and the
// object name FL_DBS_Domain_Menue.
LIST_FORM(TFL_DBS_Entity_Menue, EntityKind, "FL_DBS_Entity_Menue", "&Neues Entity", "Anzeige aller Entities")
LIST_FORM(TFL_DBS_Relation_Menue, RelationKind, "FL_DBS_Relation_Menue", "&Neue Relation", "Anzeige aller Beziehungen")
LIST_FORM(TFL_DBS_Domain_Menue, DomainKind, "FL_DBS_Domain_Menue", "&Neue Domain", "Anzeige aller Domains")
LIST_FORM(TFL_DBS_Generator_Menue, GeneratorKind, "FL_DBS_Generator_Menue", "&Neuer Generator",
          "Anzeige aller Generatoren")
LIST_FORM(TFL_DBS_Sequenz_Menue, SequenzKind, "FL_DBS_Sequenz_Menue", "&Neue Sequenz", "Anzeige aller Sequenzen")
