/*
 * Builds and runs the dialog for one binary relation on top of RelationDialog: a general page with
 * names, two cardinality lists and a preview strip, then pages for the weak setting, the
 * self-relation corner, the relation's attributes and the shared text pages. Execute calls
 * Prepare, which keeps pointers to the relation and both entities, copies the relation's values
 * into the widgets and draws the preview, then runs the dialog modally. A change in either
 * cardinality list, or a resize of the preview box, redraws the preview. BnOkClick checks names
 * and cardinalities in a fixed order and writes back to the relation only when every check passes,
 * then marks the project modified and accepts.
 */
#include "conceptual/dialogs/TFK_RelationEinst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "conceptual/dialogs/K_RelationDialog.h"
#include "conceptual/model/K_Project.h"
#include "conceptual/model/K_RelationPreview.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "frame/ui/RelationChoices.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SegmentPaintBox.h"

namespace {

// Warning shown by BnOkClick when the parent cardinality is too many; its last line points to the
// swap button, which BnOkClick makes visible for a relation between two different entities.
const QString kCardinalityWrong =
    QStringLiteral("Die Kardanilität ist falsch\r\nDie Parent-Kardanilität darf maximal 1 oder c sein\r\n"
                   "oder es ist eine M:N-Beziehung\r\n\r\nEventuell müssen Sie auch die Beziehungen vertauschen\r\n"
                   "Sie können dazu den neuen Schalter benutzen");

// Word wrap lets the long explanation lines on the weak and self pages break at the page width
// instead of widening the dialog.
QLabel* Text(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TFK_RelationEinst::TFK_RelationEinst(QWidget* parent) : RelationDialog(parent, "FK_RelationEinst") {
  // Allgemein
  QWidget* p1 = GeneralPage;
  auto* l1 = new QVBoxLayout(p1);
  auto* names = new QGridLayout;
  LEntityName = Named<QLabel>(p1, "LEntityName");
  LEntityName->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  EVerb_Phrase = Named<QLineEdit>(p1, "EVerb_Phrase");
  EVerb_Phrase->setToolTip(QStringLiteral("Beschreibt die Beziehung zum Child mit einem Verb (z. B. hat eine oder mehrere)"));
  EInversVerb_Phrase = Named<QLineEdit>(p1, "EInversVerb_Phrase");
  EInversVerb_Phrase->setToolTip(QStringLiteral("Beschreibt die Beziehung zum Parent mit einem Verb (z. B. hat)"));
  ERelationsnameERM = Named<QLineEdit>(p1, "ERelationsnameERM");
  ERelationsnameERM->setToolTip(QStringLiteral("Dies ist der Name der Relation im logischen Modell"));
  EFKRelationsnameERM = Named<QLineEdit>(p1, "EFKRelationsnameERM");
  // Each row puts a caption in column 0, the field in column 1 and, when after is not null, a note
  // in column 2; the empty caption still adds an empty label, so LEntityName sits in the field
  // column like the others.
  const struct {
    const char* label;
    QWidget* field;
    const char* after;
  } rows[] = {{"Beziehungs-Name", ERelationName, nullptr},
              {"", LEntityName, nullptr},
              {"Anzeigename", ELabelname, nullptr},
              {"Parent Verb", EVerb_Phrase, nullptr},
              {"Child Verb", EInversVerb_Phrase, nullptr},
              {"Relationsname ERM", ERelationsnameERM, "im logischen Modell"},
              {"FK-Relationsname ERM", EFKRelationsnameERM, "im logischen Modell"}};
  int row = 0;
  for (const auto& r : rows) {
    names->addWidget(new QLabel(QString::fromUtf8(r.label), p1), row, 0);
    names->addWidget(r.field, row, 1);
    if (r.after) names->addWidget(new QLabel(QString::fromUtf8(r.after), p1), row, 2);
    ++row;
  }
  names->setColumnStretch(1, 1);
  l1->addLayout(names);

  auto* cardinality = new QGroupBox(QStringLiteral("Kardinalität"), p1);
  auto* gc = new QGridLayout(cardinality);
  LParent = Named<QLabel>(cardinality, "LParent");
  LChild = Named<QLabel>(cardinality, "LChild");
  cbParentCardinality = Named<QComboBox>(cardinality, "cbParentCardinality");
  cbChildCardinality = Named<QComboBox>(cardinality, "cbChildCardinality");
  gc->addWidget(LParent, 0, 0);
  gc->addWidget(LChild, 0, 2);
  gc->addWidget(cbParentCardinality, 1, 0);
  gc->addWidget(new QLabel(QStringLiteral("zu"), cardinality), 1, 1);
  gc->addWidget(cbChildCardinality, 1, 2);
  gc->setColumnStretch(0, 1);
  gc->setColumnStretch(2, 1);
  l1->addWidget(cardinality);

  auto* preview = new QGridLayout;
  preview->setHorizontalSpacing(0);
  LParentname = Named<QLabel>(p1, "LParentname");
  LChildname = Named<QLabel>(p1, "LChildname");
  preview->addWidget(LParentname, 0, 0, Qt::AlignHCenter);
  preview->addWidget(LChildname, 0, 2, Qt::AlignHCenter);
  // The child label is found by the object name given to PreviewEntityShape, so the two name
  // strings on each pair of lines must stay equal or findChild returns null.
  ShapeParent_Relation = PreviewEntityShape(p1, "ShapeParent_Relation", "LParent_Relation");
  LParent_Relation = ShapeParent_Relation->findChild<QLabel*>(QStringLiteral("LParent_Relation"));
  Image_Relation = Named<SegmentPaintBox>(p1, "Image_Relation");
  Image_Relation->setFixedHeight(75);
  Image_Relation->setMinimumWidth(204);
  // The drawing is computed for the box's current width and height, so eventFilter redraws it on
  // every resize of this box.
  Image_Relation->installEventFilter(this);
  ShapeChild_Relation = PreviewEntityShape(p1, "ShapeChild_Relation", "LChild_Relation");
  LChild_Relation = ShapeChild_Relation->findChild<QLabel*>(QStringLiteral("LChild_Relation"));
  preview->addWidget(ShapeParent_Relation, 1, 0);
  preview->addWidget(Image_Relation, 1, 1);
  preview->addWidget(ShapeChild_Relation, 1, 2);
  preview->setColumnStretch(1, 1);
  l1->addLayout(preview);
  l1->addStretch(1);

  // Weak-Attribute
  QWidget* p2 = MainTab->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Weak-Attribute"));
  auto* l2 = new QVBoxLayout(p2);
  for (const char* line :
       {"Dieses Register erlaubt die Einstellung eines Weak-Entity-Verbindung",
        "Dies sind Objekte, die im Rahmen des logischen Schemas nicht selbst identifizierbar sind, sondern nur in "
        "Zusammenhang mit einem anderen Objekt, dem sie zugeordnet sind.",
        "Beispiel:", "1. Entity: Mitarbeiter mit  Schlüssel MNr", "2. Entity: Kind mit Schlüssel KName",
        "Das Entity Kind muss zur Identifizierung den Fremdschlüssel des Mtiarbeiter haben",
        "Dann muss diese Beziehung  so aussehen: Parent=Mitarbeiter   Child=Kind (1:cm)"})
    l2->addWidget(Text(p2, QString::fromUtf8(line)));
  l2->addWidget(BuildWeakChoice(p2, RNoWeakRelation, RWeakRelation));
  l2->addStretch(1);

  // Self-Relation
  QWidget* p3 = MainTab->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Self-Relation"));
  auto* l3 = new QVBoxLayout(p3);
  for (const char* line :
       {"Dieses Register bestimmt die Darstellung der Self-Beziehung ",
        "Eine Self-Beziehung ist eine Relation mit dem gleichen Entity.  Beispielsweise der Manager und der "
        "Mitarbeiter.",
        "Text: Ein Mitarbeiter kann kein, oder einen Vorgesetzten haben",
        "Text: Ein Vorgesetzter hat keinen, einen oder mehrere Untergebene"})
    l3->addWidget(Text(p3, QString::fromUtf8(line)));
  auto* corner = new QGroupBox(QStringLiteral("Position der Relation"), p3);
  BuildCornerButtons(corner, RRelation);
  // RRelation is indexed by corner code 1 to 4 and slot 0 stays empty; corner 1 is the default
  // that Prepare keeps for a new relation and replaces through CheckCorner for an existing one.
  RRelation[1]->setChecked(true);
  auto* sketchRow = new QHBoxLayout;
  sketchRow->addWidget(corner);
  auto* entity = new QGroupBox(QStringLiteral("Entity"), p3);
  auto* le = new QVBoxLayout(entity);
  for (const char* line : {"1. Attributname", "2. Attributname", "3. Attributname"})
    le->addWidget(new QLabel(QString::fromLatin1(line), entity));
  sketchRow->addWidget(BuildCornerSketch(p3, entity));
  l3->addLayout(sketchRow);
  l3->addStretch(1);

  // Attribute
  QVBoxLayout* l4 = AddAttribPage(4);
  // The box gets the attribute page's parent widget as its parent and is added below the attribute
  // list.
  cbSetAttribsToChild = Named<QCheckBox>(AttribPage->parentWidget(), "cbSetAttribsToChild");
  cbSetAttribsToChild->setText(QStringLiteral("Attribute zum Child setzen"));
  l4->addWidget(cbSetAttribsToChild);

  // Beschreibung, Position
  AddTextPages(5);

  BnChangeParent_Child = NamedButton(this, "BnChangeParent_Child", QStringLiteral("Parent und Child tauschen"));
  // Stays hidden until BnOkClick finds a parent cardinality that is too many for a relation
  // between two different entities.
  BnChangeParent_Child->hide();
  auto* foot = new QHBoxLayout;
  foot->addWidget(BnChangeParent_Child);
  foot->addLayout(ButtonRow({BnOk, BnEsc}), 1);
  // In both lists item 0 stands for no choice: BnOkClick refuses it and stores every other item as
  // its index minus 1.
  FillCardinalityList(cbParentCardinality);
  FillCardinalityList(cbChildCardinality);
  LayOut(foot, 560);

  OnClick(BnChangeParent_Child, this, &TFK_RelationEinst::BnChangeParent_ChildClick);
  // The lists are filled before these connections exist, so filling them does not run
  // CardinalityChange; every later index change, including those Prepare makes, goes through
  // Guarded.
  for (QComboBox* c : {cbParentCardinality, cbChildCardinality})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { CardinalityChange(); }); });
}

bool TFK_RelationEinst::eventFilter(QObject* watched, QEvent* event) {
  // The event is always passed on to QDialog::eventFilter afterwards, so the box still handles its
  // resize normally.
  if (watched == Image_Relation && event->type() == QEvent::Resize) DrawImage_Relation();
  return QDialog::eventFilter(watched, event);
}

// Both return the raw combo index, in which 0 means no cardinality chosen.
int TFK_RelationEinst::parentItem() const { return cbParentCardinality->currentIndex(); }
int TFK_RelationEinst::childItem() const { return cbChildCardinality->currentIndex(); }

void TFK_RelationEinst::Prepare(K::CProject& project, K::CRelation& relation, K::CEntity& parent, K::CEntity& child,
                                CCounter& counter, bool isNew) {
  PrepareNames(project, relation);
  parent_ = &parent;
  child_ = &child;
  relation_ = &relation;

  // For a weak child the weak choice is fixed here and the relation's own weak flag is not applied
  // further down.
  const bool weakChild = child.isWeakEntity();
  if (weakChild) {
    FixWeakChoice(RNoWeakRelation, RWeakRelation);
  }

  LParentname->setText(parent.getName());
  LChildname->setText(child.getName());
  LParent_Relation->setText(parent.getName());
  LChild_Relation->setText(child.getName());
  LParent->setText(QStringLiteral("Parent"));
  LChild->setText(QStringLiteral("Child"));

  EVerb_Phrase->setText(relation.getVerbPhrase());
  EInversVerb_Phrase->setText(relation.getInversVerbPhrase());
  ERelationsnameERM->setText(relation.getRelationsnameERM());
  EFKRelationsnameERM->setText(relation.getFKRelationsnameERM());
  // A new relation takes its logical names from its name, replacing the stored ones: a relation
  // named "hat" gets "hat" and "FK_hat".
  if (isNew) {
    ERelationsnameERM->setText(relation.getName());
    EFKRelationsnameERM->setText(QStringLiteral("FK_") + relation.getName());
  }

  cbParentCardinality->setCurrentIndex(K::CardinalityItem(relation.getParentCardinality()));
  cbChildCardinality->setCurrentIndex(K::CardinalityItem(relation.getChildCardinality()));
  // A new relation starts with item 0 in both lists, so BnOkClick refuses it until the user picks
  // both cardinalities.
  if (isNew) {
    cbParentCardinality->setCurrentIndex(0);
    cbChildCardinality->setCurrentIndex(0);
  } else {
    // A weak child keeps the weak choice, whatever the relation says.
    if (!weakChild) (relation.getWeakRelation() ? RWeakRelation : RNoWeakRelation)->setChecked(true);
    CheckCorner(RRelation, relation.getSelfRelationPos());
  }

  // When the current pair lets the user choose, the box shows the stored value, where 2 means
  // checked; otherwise it is forced on and disabled.
  if (K::AttribsToChildChoosable(parentItem(), childItem())) {
    cbSetAttribsToChild->setChecked(relation.getAttribsToChild() == 2);
    cbSetAttribsToChild->setEnabled(true);
  } else {
    cbSetAttribsToChild->setChecked(true);
    cbSetAttribsToChild->setEnabled(false);
  }

  PrepareTexts(project, relation, counter);
  // Drawn last so the preview uses the cardinalities set above.
  DrawImage_Relation();
}

void TFK_RelationEinst::Execute(K::CProject& project, K::CRelation& relation, K::CEntity& parent, K::CEntity& child,
                                CCounter& counter, bool isNew) {
  Prepare(project, relation, parent, child, counter, isNew);
  exec();
}

// Any change ticks the box again even where it stays enabled, so an earlier unticked choice is
// dropped.
void TFK_RelationEinst::CardinalityChange() {
  if (busy_) return;
  DrawImage_Relation();
  cbSetAttribsToChild->setChecked(true);
  cbSetAttribsToChild->setEnabled(K::AttribsToChildChoosable(parentItem(), childItem()));
}

void TFK_RelationEinst::DrawImage_Relation() {
  // Without a project there is no notation to draw with, so resizes that come before the project
  // is set draw nothing.
  if (busy_ || !project_) return;
  const int p = parentItem();
  const int c = childItem();
  Image_Relation->setDrawing(
      K::RelationPreview(p, c, project_->getNotation(), Image_Relation->width(), Image_Relation->height()));
  // LEntityName shows the note that belongs to the current cardinality pair beside the drawing.
  LEntityName->setText(K::RelationPreviewNote(p, c));
}

void TFK_RelationEinst::BnOkClick() {
  QString cleaned;
  QString label;
  if (!CheckNameAndLabel(cleaned, label)) return;
  // The two logical names become names of the logical model: they are stored as checked.
  QString logicalNames[2];
  QLineEdit* logicalFields[2] = {ERelationsnameERM, EFKRelationsnameERM};
  // Both logical names go through the same checks in order, and the first failure focuses its
  // field on page 0 and leaves the dialog open.
  for (int k = 0; k < 2; ++k) {
    logicalNames[k] = logicalFields[k]->text().trimmed();
    // Counted after trimming, so "ab" or "  ab " fails while "abc" passes.
    if (logicalNames[k].size() < 3) {
      FailOnPage0(logicalFields[k]);
      ShowErrorBox(QStringLiteral("Fehler"), TooShortText());
      return;
    }
    // MakeValidName gets the text by reference, and the text as it stands after this call is what
    // is later stored in the relation.
    if (!typListe_->MakeValidName(logicalNames[k])) {
      FailOnPage0(logicalFields[k]);
      ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
      return;
    }
  }
  const QString kind = QStringLiteral("Beziehungs");
  // The name as cleaned by CheckNameAndLabel and both logical names are checked for length; a
  // failure returns with no message from this method.
  for (const QString& n : {cleaned, logicalNames[0], logicalNames[1]}) {
    if (!typListe_->CheckNameLength(true, kind, n)) return;
  }
  const int p = parentItem();
  const int c = childItem();
  // The child list is checked first, so with both lists unset the focus goes to the child
  // cardinality.
  if (c == 0) {
    FailOnPage0(cbChildCardinality);
    ShowWarningBox(QStringLiteral("Hinweis"), NoCardinalityText());
    return;
  }
  if (p == 0) {
    FailOnPage0(cbParentCardinality);
    ShowWarningBox(QStringLiteral("Hinweis"), NoCardinalityText());
    return;
  }
  // Parent and child are the same entity when their object IDs match.
  const bool self = parent_->getObject_ID() == child_->getObject_ID();
  if (!self && K::ParentCardinalityTooMany(p, c)) {
    BnChangeParent_Child->show();
    ShowWarningBox(QStringLiteral("Hinweis"), kCardinalityWrong);
    return;
  }
  const bool weak = RWeakRelation->isChecked();
  // A too-many parent has already been refused above for two different entities, so this check
  // only acts on a weak self relation.
  if (weak && K::ParentCardinalityTooMany(p, c)) {
    ShowWarningBox(QStringLiteral("Hinweis"), kCardinalityWrong);
    return;
  }

  // The relation keeps the name as typed; only the logical names are stored as checked.
  StoreNames(*relation_, ERelationName->text().trimmed(), label);
  relation_->setVerbPhrase(EVerb_Phrase->text());
  relation_->setInversVerbPhrase(EInversVerb_Phrase->text());
  relation_->setRelationsnameERM(logicalNames[0]);
  relation_->setFKRelationsnameERM(logicalNames[1]);
  // Combo items are shifted by one against the stored value: item 1 is stored as 0, item 3 as 2.
  relation_->setParentCardinality(p - 1);
  relation_->setChildCardinality(c - 1);
  relation_->setWeakRelation(weak);
  relation_->setSelfRelationPos(CheckedCorner(RRelation));
  // A new relation is not in the model yet, so its own choice counts beside the model's.
  project_->getModell()->UpdateWeakByRelation(child_);
  // The model's update runs first, and a weak choice then sets the child's flag whatever that
  // update gave.
  if (weak) child_->setWeakByRelation(true);
  // The box is stored as 2 when checked and 1 when not, the same coding Prepare reads.
  relation_->setAttribsToChild(cbSetAttribsToChild->isChecked() ? 2 : 1);
  project_->setModified(true);
  accept();
}

void TFK_RelationEinst::BnChangeParent_ChildClick() {
  // The button only shows a notice; neither entity nor the relation is changed.
  ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Momentan nicht verfügbar"));
}
