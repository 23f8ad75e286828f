/*
 * Abstract base of the relation dialogs: it builds the tabbed frame and handles name, label,
 * description and position, while a subclass supplies BnOkClick and its own fields. The helpers
 * need an order. AddTextPages creates BnOk and BnEsc, so it must come before LayOut, which
 * connects them. AddAttribPage must come before PrepareTexts, which fills AttribPage. PrepareNames
 * stores project_ and typListe_, which CheckNameAndLabel uses on OK. StoreNames then marks the
 * dialog accepted without closing it.
 */
#include "conceptual/dialogs/K_RelationDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/dialogs/TFK_AttribEinst.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_Project.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/UpperLineEdit.h"

namespace {

// Page objects are named PanelBn plus the number; for example, panel 3 gives "PanelBn3".
QString PanelName(int panel) { return QStringLiteral("PanelBn%1").arg(panel); }

}  // namespace

void FillCardinalityList(QComboBox* list) {
  list->clear();
  list->addItems({QStringLiteral("keine Auswahl"), QStringLiteral("C  (0 oder 1)"), QStringLiteral("1 = Exakt"),
                  QStringLiteral("CM (0, 1, oder viele)"), QStringLiteral("M  (1 oder viele)")});
  // Index 0, "keine Auswahl", means no cardinality has been chosen yet.
  list->setCurrentIndex(0);
}

QString TooShortText() { return QStringLiteral("Bitte geben mindestens drei Zeichen ein"); }

QString NoCardinalityText() { return QStringLiteral("Bitte legen Sie die Beziehungen (c:cm) fest"); }

// editAttrib starts as RunAttribEinst. The constructor creates only the first page and its two
// fields; the other pages come from the helper methods.
RelationDialog::RelationDialog(QWidget* parent, const char* name) : QDialog(parent), editAttrib(RunAttribEinst) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(QStringLiteral("Bearbeiten einer Beziehung"));
  setSizeGripEnabled(true);
  MainTab = new PagedPanels(QStringLiteral("MainTab"), this);
  GeneralPage = MainTab->addPage(PanelName(1), QStringLiteral("Allgemein"));
  ERelationName = new UpperLineEdit(GeneralPage);
  ERelationName->setObjectName(QStringLiteral("ERelationName"));
  ELabelname = Named<QLineEdit>(GeneralPage, "ELabelname");
}

QVBoxLayout* RelationDialog::AddAttribPage(int panel) {
  QWidget* page = MainTab->addPage(PanelName(panel), QStringLiteral("Attribute"));
  auto* l = new QVBoxLayout(page);
  // The page receives the address of editAttrib, not a copy, so it sees any later replacement of
  // the editor.
  AttribPage = new RelationAttribPage(page, &editAttrib);
  l->addWidget(AttribPage, 1);
  return l;
}

void RelationDialog::AddTextPages(int panel) {
  QWidget* description = MainTab->addPage(PanelName(panel), QStringLiteral("Beschreibung"));
  auto* ld = new QVBoxLayout(description);
  MemoBeschreibung = Named<QPlainTextEdit>(description, "MemoBeschreibung");
  ld->addWidget(MemoBeschreibung, 1);

  // The position page takes the next panel number: a caller passing 3 gets PanelBn3 and PanelBn4.
  QWidget* page = MainTab->addPage(PanelName(panel + 1), QStringLiteral("Position"));
  auto* l = new QVBoxLayout(page);
  auto* position = new QGroupBox(QStringLiteral("Position im Diagramm"), page);
  auto* f = new QFormLayout(position);
  spedTop = Named<SpinEdit>(position, "spedTop");
  spedLeft = Named<SpinEdit>(position, "spedLeft");
  spedWidth = Named<SpinEdit>(position, "spedWidth");
  spedHeight = Named<SpinEdit>(position, "spedHeight");
  f->addRow(QStringLiteral("Position von oben (Top)"), spedTop);
  f->addRow(QStringLiteral("Position von links (Left)"), spedLeft);
  f->addRow(QStringLiteral("Breite"), spedWidth);
  f->addRow(QStringLiteral("Höhe"), spedHeight);
  l->addWidget(position);
  auto* id = new QGroupBox(QStringLiteral("Objekt-ID"), page);
  auto* li = new QVBoxLayout(id);
  L_Objekt_ID = Named<QLabel>(id, "L_Objekt_ID");
  li->addWidget(L_Objekt_ID);
  l->addWidget(id);
  l->addStretch(1);

  // The buttons are only created here. LayOut connects them, so LayOut must follow this call.
  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
}

void RelationDialog::LayOut(QLayout* foot, int height) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainTab, 1);
  layout->addLayout(foot);
  // 1000 pixels wide on a screen wider than that.
  const QScreen* screen = this->screen();
  // With no screen the width counts as 0, which gives the 760-pixel form.
  const int screenWidth = screen ? screen->availableGeometry().width() : 0;
  resize(screenWidth > 1000 ? 1000 : 760, height);
  // The dialog opens on page 0, "Allgemein", which holds the name and label fields the checks go
  // back to.
  MainTab->setCurrentPage(0);
  OnClick(BnOk, this, &RelationDialog::BnOkClick);
  OnClick(BnEsc, this, &RelationDialog::BnESCClick);
}

void RelationDialog::PrepareNames(K::CProject& project, const K::CRelationBase& relation) {
  project_ = &project;
  typListe_ = project.getDataBase_TypListe();
  ERelationName->setText(relation.getName());
  ELabelname->setText(relation.getLabelname());
}

void RelationDialog::PrepareTexts(K::CProject& project, K::CRelationBase& relation, CCounter& counter) {
  // busy_ starts true, and this is the only place shown that clears it; it is cleared before the
  // fields are filled.
  busy_ = false;
  SetMemoText(MemoBeschreibung, relation.getBeschreibung());
  spedTop->setValue(relation.getTop());
  spedLeft->setValue(relation.getLeft());
  spedWidth->setValue(relation.getWidth());
  spedHeight->setValue(relation.getHeight());
  L_Objekt_ID->setText(QString::number(relation.getObject_ID()));
  // AttribPage is dereferenced without a check, so AddAttribPage must have run first.
  AttribPage->Fill(project, relation.getAttribliste(), counter);
}

// cleaned and label are out parameters; they are written even when the check fails.
bool RelationDialog::CheckNameAndLabel(QString& cleaned, QString& label) {
  cleaned = ERelationName->text().trimmed();
  // typListe_ comes from PrepareNames. The trimmed name goes to MakeValidName by reference, and a
  // false answer refuses OK.
  if (!typListe_->MakeValidName(cleaned)) {
    FailOnPage0(ERelationName);
    ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
    return false;
  }
  label = ELabelname->text().trimmed();
  // The length is counted after trimming: "  ab " has size 2 and is refused, while " abc" becomes
  // "abc" and passes.
  if (label.size() < 3) {
    FailOnPage0(ELabelname);
    ShowErrorBox(QStringLiteral("Fehler"), TooShortText());
    return false;
  }
  return true;
}

void RelationDialog::StoreNames(K::CRelationBase& relation, const QString& name, const QString& label) {
  // accepted_ is set before the writes. StoreNames does not close the dialog; that is left to the
  // caller.
  accepted_ = true;
  relation.setName(name);
  relation.setLabelname(label);
  relation.setBeschreibung(MemoText(MemoBeschreibung));
}

void RelationDialog::FailOnPage0(QWidget* focus) {
  // Page 0 is shown first so that the field receiving focus is visible.
  MainTab->setCurrentPage(0);
  focus->setFocus();
}
