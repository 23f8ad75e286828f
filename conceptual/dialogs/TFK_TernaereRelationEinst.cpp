/*
 * Builds and runs the dialog for a ternary relation: a general page with name, label, and a verb
 * phrase and cardinality list for each of the three entities, then the shared attribute and text
 * pages. Execute calls Prepare, which keeps the relation and its entities, names each row after
 * its entity and loads phrases and cardinalities, then runs the dialog modally. BnOkClick checks
 * the names and that every list has a choice, then writes everything back with positions 1 to 3
 * and accepts.
 */
#include "conceptual/dialogs/TFK_TernaereRelationEinst.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "conceptual/dialogs/K_RelationDialog.h"
#include "conceptual/model/K_Project.h"
#include "conceptual/model/K_RelationPreview.h"
#include "frame/Messages.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"

namespace {

// The list index each of the three cardinality lists starts at for a new ternary relation.
constexpr int kManyItem = 3;

}  // namespace

TFK_TernaereRelationEinst::TFK_TernaereRelationEinst(QWidget* parent)
    : RelationDialog(parent, "FK_TernaereRelationEinst") {
  // Allgemein
  QWidget* p1 = GeneralPage;
  auto* l1 = new QVBoxLayout(p1);
  auto* names = new QGridLayout;
  names->addWidget(new QLabel(QStringLiteral("Beziehungs-Name"), p1), 0, 0);
  names->addWidget(ERelationName, 0, 1);
  names->addWidget(new QLabel(QStringLiteral("Anzeigename"), p1), 1, 0);
  names->addWidget(ELabelname, 1, 1);
  const char* phraseNames[3] = {"EParent1_Phrase", "EParent2_Phrase", "EParent3_Phrase"};
  const char* verbLabels[3] = {"LParent1Verb", "LParent2Verb", "LParent3Verb"};
  const char* cardinalityLabels[3] = {"LParent1", "LParent2", "LParent3"};
  const char* lists[3] = {"cbParent1Cardinality", "cbParent2Cardinality", "cbParent3Cardinality"};
  // Array slot k shows the relation's position k + 1, the numbering that Prepare and BnOkClick
  // pass to the relation.
  for (int k = 0; k < 3; ++k) {
    LParentVerb[k] = Named<QLabel>(p1, verbLabels[k]);
    LParentVerb[k]->setText(QStringLiteral("%1. Parent Verb").arg(k + 1));
    EParentPhrase[k] = Named<QLineEdit>(p1, phraseNames[k]);
    names->addWidget(LParentVerb[k], 2 + k, 0);
    names->addWidget(EParentPhrase[k], 2 + k, 1);
  }
  names->setColumnStretch(1, 1);
  l1->addLayout(names);
  auto* cardinality = new QGroupBox(QStringLiteral("Kardinalität"), p1);
  auto* gc = new QGridLayout(cardinality);
  for (int k = 0; k < 3; ++k) {
    LParent[k] = Named<QLabel>(cardinality, cardinalityLabels[k]);
    cbParentCardinality[k] = Named<QComboBox>(cardinality, lists[k]);
    FillCardinalityList(cbParentCardinality[k]);
    gc->addWidget(LParent[k], 0, k);
    gc->addWidget(cbParentCardinality[k], 1, k);
  }
  l1->addWidget(cardinality);
  l1->addStretch(1);

  // Attribute, Beschreibung, Position
  AddAttribPage(2);
  AddTextPages(3);
  LayOut(ButtonRow({BnOk, BnEsc}), 480);
}

void TFK_TernaereRelationEinst::Prepare(K::CProject& project, K::CTernaereRelation& relation, K::CEntity& entity1,
                                        K::CEntity& entity2, K::CEntity& entity3, CCounter& counter, bool isNew) {
  PrepareNames(project, relation);
  entities_[0] = &entity1;
  entities_[1] = &entity2;
  entities_[2] = &entity3;
  relation_ = &relation;

  for (int k = 0; k < 3; ++k) {
    // The entity names replace the numbered captions the constructor gave both label rows.
    LParentVerb[k]->setText(QStringLiteral("%1.Verb ").arg(k + 1) + entities_[k]->getName());
    LParent[k]->setText(QStringLiteral("%1. ").arg(k + 1) + entities_[k]->getName());
  }
  for (int k = 0; k < 3; ++k) EParentPhrase[k]->setText(relation.getVerbPhrase(k + 1));
  for (int k = 0; k < 3; ++k) {
    // A new relation starts every list at kManyItem and ignores the stored cardinalities; an
    // existing one maps each stored value to its list item.
    cbParentCardinality[k]->setCurrentIndex(isNew ? kManyItem : K::CardinalityItem(relation.getCardinality(k + 1)));
  }
  PrepareTexts(project, relation, counter);
}

void TFK_TernaereRelationEinst::Execute(K::CProject& project, K::CTernaereRelation& relation, K::CEntity& entity1,
                                        K::CEntity& entity2, K::CEntity& entity3, CCounter& counter, bool isNew) {
  Prepare(project, relation, entity1, entity2, entity3, counter, isNew);
  exec();
}

void TFK_TernaereRelationEinst::BnOkClick() {
  // The name becomes a name of the logical model: it is stored as checked.
  QString name;
  QString label;
  if (!CheckNameAndLabel(name, label)) return;
  const QString kind = QStringLiteral("Beziehungs");
  // The label is checked before the name, and either failure brings back page 0 with the dialog
  // still open.
  if (!typListe_->CheckNameLength(true, kind, label) || !typListe_->CheckNameLength(true, kind, name)) {
    MainTab->setCurrentPage(0);
    return;
  }
  for (int k = 0; k < 3; ++k) {
    // The first list still at item 0, which means no choice, gets the focus and stops the save.
    if (cbParentCardinality[k]->currentIndex() == 0) {
      FailOnPage0(cbParentCardinality[k]);
      ShowWarningBox(QStringLiteral("Hinweis"), NoCardinalityText());
      return;
    }
  }

  StoreNames(*relation_, name, label);
  for (int k = 0; k < 3; ++k) relation_->setVerbPhrase(k + 1, EParentPhrase[k]->text());
  // Each list index is stored minus 1, so index 3 is stored as 2.
  for (int k = 0; k < 3; ++k) relation_->setCardinality(k + 1, cbParentCardinality[k]->currentIndex() - 1);
  project_->setModified(true);
  accept();
}
