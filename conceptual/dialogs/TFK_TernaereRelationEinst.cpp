#include "conceptual/dialogs/TFK_TernaereRelationEinst.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "conceptual/dialogs/K_RelationCommon.h"
#include "conceptual/dialogs/TFK_AttribEinst.h"
#include "conceptual/model/K_Project.h"
#include "conceptual/model/K_RelationPreview.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/UpperLineEdit.h"

namespace {

constexpr int kManyItem = 3;

}  // namespace

TFK_TernaereRelationEinst::TFK_TernaereRelationEinst(QWidget* parent)
    : QDialog(parent), editAttrib(RunAttribEinst) {
  setObjectName(QStringLiteral("FK_TernaereRelationEinst"));
  setWindowTitle(QStringLiteral("Bearbeiten einer Beziehung"));
  setSizeGripEnabled(true);
  MainTab = new PagedPanels(QStringLiteral("MainTab"), this);

  // Allgemein
  QWidget* p1 = MainTab->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Allgemein"));
  auto* l1 = new QVBoxLayout(p1);
  auto* names = new QGridLayout;
  ERelationName = new UpperLineEdit(p1);
  ERelationName->setObjectName(QStringLiteral("ERelationName"));
  ELabelname = Named<QLineEdit>(p1, "ELabelname");
  names->addWidget(new QLabel(QStringLiteral("Beziehungs-Name"), p1), 0, 0);
  names->addWidget(ERelationName, 0, 1);
  names->addWidget(new QLabel(QStringLiteral("Anzeigename"), p1), 1, 0);
  names->addWidget(ELabelname, 1, 1);
  const char* phraseNames[3] = {"EParent1_Phrase", "EParent2_Phrase", "EParent3_Phrase"};
  const char* verbLabels[3] = {"LParent1Verb", "LParent2Verb", "LParent3Verb"};
  const char* cardinalityLabels[3] = {"LParent1", "LParent2", "LParent3"};
  const char* lists[3] = {"cbParent1Cardinality", "cbParent2Cardinality", "cbParent3Cardinality"};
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

  // Attribute
  QWidget* p2 = MainTab->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Attribute"));
  auto* l2 = new QVBoxLayout(p2);
  AttribPage = new RelationAttribPage(p2, &editAttrib);
  l2->addWidget(AttribPage, 1);

  // Beschreibung
  MemoBeschreibung = BuildDescriptionPage(MainTab->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Beschreibung")));

  // Position
  QWidget* p4 = MainTab->addPage(QStringLiteral("PanelBn4"), QStringLiteral("Position"));
  BuildPositionPage(p4, spedTop, spedLeft, spedWidth, spedHeight, L_Objekt_ID);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainTab, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));
  FitFormWidth(this, 480);
  MainTab->setCurrentPage(0);

  OnClick(BnOk, this, &TFK_TernaereRelationEinst::BnOkClick);
  OnClick(BnEsc, this, &TFK_TernaereRelationEinst::BnESCClick);
}

void TFK_TernaereRelationEinst::Prepare(K::CProject& project, K::CTernaereRelation& relation, K::CEntity& entity1,
                                        K::CEntity& entity2, K::CEntity& entity3, CCounter& counter, bool isNew) {
  project_ = &project;
  counter_ = &counter;
  typListe_ = project.getDataBase_TypListe();
  isNew_ = isNew;
  entities_[0] = &entity1;
  entities_[1] = &entity2;
  entities_[2] = &entity3;
  relation_ = &relation;

  for (int k = 0; k < 3; ++k) {
    LParentVerb[k]->setText(QStringLiteral("%1.Verb ").arg(k + 1) + entities_[k]->getName());
    LParent[k]->setText(QStringLiteral("%1. ").arg(k + 1) + entities_[k]->getName());
  }
  ERelationName->setText(relation.getName());
  ELabelname->setText(relation.getLabelname());
  for (int k = 0; k < 3; ++k) EParentPhrase[k]->setText(relation.getVerbPhrase(k + 1));
  for (int k = 0; k < 3; ++k) {
    cbParentCardinality[k]->setCurrentIndex(isNew ? kManyItem : K::CardinalityItem(relation.getCardinality(k + 1)));
  }
  busy_ = false;

  SetMemoText(MemoBeschreibung, relation.getBeschreibung());
  ShowPosition(relation, spedTop, spedLeft, spedWidth, spedHeight, L_Objekt_ID);

  AttribPage->Fill(project, relation.getAttribliste(), counter);
}

void TFK_TernaereRelationEinst::Execute(K::CProject& project, K::CTernaereRelation& relation, K::CEntity& entity1,
                                        K::CEntity& entity2, K::CEntity& entity3, CCounter& counter, bool isNew) {
  Prepare(project, relation, entity1, entity2, entity3, counter, isNew);
  exec();
}

void TFK_TernaereRelationEinst::FailOnPage0(QWidget* focus) {
  MainTab->setCurrentPage(0);
  focus->setFocus();
}

void TFK_TernaereRelationEinst::BnOkClick() {
  // The name becomes a name of the logical model: it is stored as checked.
  QString name = ERelationName->text().trimmed();
  if (!typListe_->MakeValidName(name)) {
    FailOnPage0(ERelationName);
    ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
    return;
  }
  const QString label = ELabelname->text().trimmed();
  if (label.size() < 3) {
    FailOnPage0(ELabelname);
    ShowErrorBox(QStringLiteral("Fehler"), TooShortText());
    return;
  }
  const QString kind = QStringLiteral("Beziehungs");
  if (!typListe_->CheckNameLength(true, kind, label) || !typListe_->CheckNameLength(true, kind, name)) {
    MainTab->setCurrentPage(0);
    return;
  }
  for (int k = 0; k < 3; ++k) {
    if (cbParentCardinality[k]->currentIndex() == 0) {
      FailOnPage0(cbParentCardinality[k]);
      ShowWarningBox(QStringLiteral("Hinweis"), NoCardinalityText());
      return;
    }
  }

  accepted_ = true;
  relation_->setName(name);
  relation_->setLabelname(label);
  for (int k = 0; k < 3; ++k) relation_->setVerbPhrase(k + 1, EParentPhrase[k]->text());
  for (int k = 0; k < 3; ++k) relation_->setCardinality(k + 1, cbParentCardinality[k]->currentIndex() - 1);
  relation_->setBeschreibung(MemoText(MemoBeschreibung));
  project_->setModified(true);
  accept();
}

void TFK_TernaereRelationEinst::BnESCClick() { reject(); }
