/*
 * Builds and runs the domain dialog: a paged panel with name, data type, default value and check
 * fields, plus description and to-do memos. Prepare fills the type combo from the catalogue while
 * filling_ keeps the change handler quiet, then loads the name and both memos from the domain;
 * Execute adds the modal run. The combo and the two spin edits rebuild the read-only data
 * definition line, and the check box switches the check fields on and seeds them. OK validates the
 * name against the catalogue, writes name and memos to the domain and marks the project modified.
 */
#include "logical/dialogs/TFL_DomainEinst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "catalog/L_DataBase_TypListe.h"
#include "catalog/TypedName.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"
#include "frame/TypeCodeTexts.h"
#include "logical/model/L_CDomain.h"
#include "logical/model/L_Project.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/UpperLineEdit.h"

namespace {

// Installs a margin-free vertical layout on page itself so the memo fills the whole page. Because
// the layout goes on the page, page must not have a layout yet.
QPlainTextEdit* FullMemo(QWidget* page, const char* name) {
  auto* memo = Named<QPlainTextEdit>(page, name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo);
  return memo;
}

}  // namespace

TFL_DomainEinst::TFL_DomainEinst(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FL_DomainEinst"));
  setWindowTitle(QStringLiteral("Bearbeiten der Domain"));
  MainTab = new PagedPanels(QStringLiteral("MainTab"), this);

  QWidget* general = MainTab->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Allgemein"), QStringLiteral("TabSheet1"));
  auto* generalLayout = new QVBoxLayout(general);
  auto* nameRow = new QFormLayout;
  EName = Named<UpperLineEdit>(general, "EName");
  nameRow->addRow(QStringLiteral("Domain-Name"), EName);
  generalLayout->addLayout(nameRow);
  auto* typeGroup = new QGroupBox(QStringLiteral("Datentyp-Definition"), general);
  typeGroup->setObjectName(QStringLiteral("GroupBox1"));
  auto* typeForm = new QFormLayout(typeGroup);
  cbDataTypen = Named<QComboBox>(typeGroup, "cbDataTypen");
  cbDataTypen->setMaxVisibleItems(15);
  sped_Gesamt_kommastellen = Named<SpinEdit>(typeGroup, "sped_Gesamt_kommastellen");
  sped_Gesamt_kommastellen->setToolTip(QStringLiteral("Gesamt-Anzahl der Stellen"));
  sped_Nachkomma = Named<SpinEdit>(typeGroup, "sped_Nachkomma");
  sped_Nachkomma->setToolTip(QStringLiteral("Anzahl der Stellen nach dem Komma"));
  EDatenDef = Named<QLineEdit>(typeGroup, "EDatenDef");
  // Read-only to the user; only cbDataTypenChange writes this line.
  MakeReadOnlyField(EDatenDef);
  typeForm->addRow(QStringLiteral("Datentyp"), cbDataTypen);
  auto* numbers = new QHBoxLayout;
  numbers->addWidget(sped_Gesamt_kommastellen);
  numbers->addWidget(sped_Nachkomma);
  // An empty label makes the two spin edits sit side by side, in the field column below the type
  // combo.
  typeForm->addRow(QString(), numbers);
  typeForm->addRow(QStringLiteral("Datendefinition"), EDatenDef);
  generalLayout->addWidget(typeGroup);
  auto* defaultGroup = new QGroupBox(QStringLiteral("Default-Wert"), general);
  defaultGroup->setObjectName(QStringLiteral("GroupBox_DefaultWert"));
  auto* defaultForm = new QFormLayout(defaultGroup);
  EDefaultValue = Named<QLineEdit>(defaultGroup, "EDefaultValue");
  defaultForm->addRow(QStringLiteral("Wert"), EDefaultValue);
  defaultForm->addRow(
      new QLabel(QStringLiteral("Datum, Zeit, Boolean, Currency  werden als String gespeichert (Ohne Prüfung)."),
                 defaultGroup));
  generalLayout->addWidget(defaultGroup);
  generalLayout->addStretch(1);

  QWidget* checks =
      MainTab->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Check-Bedingungen"), QStringLiteral("TabSheet3"));
  auto* checkGroup = new QGroupBox(QStringLiteral("Check-Bedingungen"), checks);
  checkGroup->setObjectName(QStringLiteral("GroupBox_Check"));
  auto* checkForm = new QFormLayout(checkGroup);
  cbCheckAttribute = Named<QCheckBox>(checkGroup, "cbCheckAttribute");
  cbCheckAttribute->setText(QStringLiteral("Check Attribute"));
  ECheckName = Named<UpperLineEdit>(checkGroup, "ECheckName");
  // Both check fields start disabled; cbCheckAttributeClick switches them on together with the
  // box.
  ECheckName->setEnabled(false);
  ECheckMemo = Named<QPlainTextEdit>(checkGroup, "ECheckMemo");
  ECheckMemo->setEnabled(false);
  checkForm->addRow(QString(), cbCheckAttribute);
  checkForm->addRow(QStringLiteral("Check-C. Name"), ECheckName);
  checkForm->addRow(QStringLiteral("Check-Bedingung"), ECheckMemo);
  (new QVBoxLayout(checks))->addWidget(checkGroup);

  MBeschreibung = FullMemo(
      MainTab->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Beschreibung"), QStringLiteral("TabSheet4")),
      "MBeschreibung");
  MemoToDo = FullMemo(
      MainTab->addPage(QStringLiteral("PanelBn4"), QStringLiteral("Zu Erledigen"), QStringLiteral("TabSheet5")),
      "MemoToDo");

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  // The button is placed in the row at position 0, to the left of OK and Cancel, and then hidden.
  Button1 = NamedButton(this, "Button1", QStringLiteral("Benutzt in Entities"));
  Button1->setVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainTab, 1);
  QHBoxLayout* buttons = ButtonRow({BnOk, BnEsc});
  buttons->insertWidget(0, Button1);
  layout->addLayout(buttons);

  // This placeholder only lasts until Prepare writes the domain's name over it.
  EName->setText(QStringLiteral("GEN_"));
  // While Prepare clears and refills the combo, filling_ is set and these index changes are
  // ignored. The spin edits have no such guard.
  connect(cbDataTypen, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) Guarded([this] { cbDataTypenChange(); });
  });
  connect(sped_Gesamt_kommastellen, &SpinEdit::Change, this, [this] { Guarded([this] { cbDataTypenChange(); }); });
  connect(sped_Nachkomma, &SpinEdit::Change, this, [this] { Guarded([this] { cbDataTypenChange(); }); });
  connect(cbCheckAttribute, &QCheckBox::toggled, this, [this] { Guarded([this] { cbCheckAttributeClick(); }); });
  OnClick(BnOk, this, &TFL_DomainEinst::BnOkClick);
  OnClick(BnEsc, this, &TFL_DomainEinst::BnESCClick);
  resize(480, 420);
}

// accepted_ is reset so that a reused dialog does not report an earlier OK. The combo's index is
// set while filling_ is still true, so Prepare itself does not rebuild the data definition line.
// Index 0 is chosen when the catalogue has types, and -1 when it has none.
void TFL_DomainEinst::Prepare(const L::CDataBase_TypListe& catalogue, L::CDomain& domain, L::CProject& project) {
  catalogue_ = &catalogue;
  accepted_ = false;
  filling_ = true;
  cbDataTypen->clear();
  for (int i = 0; i < catalogue.getDataTypCount(); ++i) cbDataTypen->addItem(catalogue.getDataTyp(i).Name);
  cbDataTypen->setCurrentIndex(catalogue.getDataTypCount() > 0 ? 0 : -1);
  filling_ = false;
  domain_ = &domain;
  project_ = &project;
  EName->setText(domain.getName());
  SetMemoText(MBeschreibung, domain.getBeschreibung());
  SetMemoText(MemoToDo, domain.getToDo());
  MainTab->setCurrentPage(0);
}

void TFL_DomainEinst::Execute(const L::CDataBase_TypListe& catalogue, L::CDomain& domain, L::CProject& project) {
  Prepare(catalogue, domain, project);
  exec();
}

// Does nothing for index -1, for a missing catalogue, or for an index past the catalogue's count.
// Otherwise it builds the text from the type's name, its type code and both spin values.
void TFL_DomainEinst::cbDataTypenChange() {
  const int index = cbDataTypen->currentIndex();
  if (index < 0 || !catalogue_ || index >= catalogue_->getDataTypCount()) return;
  const TDataTyp t = catalogue_->getDataTyp(index);
  EDatenDef->setText(DataDefText(t.Name, t.Typ, sped_Gesamt_kommastellen->Value(), sped_Nachkomma->Value()));
}

// Unchecking disables the fields but keeps their text. Checking fills only fields that are empty
// after trimming: the name gets "CH_" and the condition gets a template with CRLF line breaks.
void TFL_DomainEinst::cbCheckAttributeClick() {
  const bool on = cbCheckAttribute->isChecked();
  ECheckName->setEnabled(on);
  ECheckMemo->setEnabled(on);
  if (!on) return;
  if (ECheckName->text().trimmed().isEmpty()) ECheckName->setText(QStringLiteral("CH_"));
  if (ECheckMemo->toPlainText().trimmed().isEmpty())
    SetMemoText(ECheckMemo, QStringLiteral("Check (\r\n  VALUE >0\r\n)"));
}

// Shows the first page and focuses the name field before the error box, so the user lands on the
// field at fault.
void TFL_DomainEinst::refuse(const QString& text) {
  MainTab->setCurrentPage(0);
  EName->setFocus();
  ShowErrorBox(QStringLiteral("Fehler"), text);
}

// A name that is only whitespace counts as empty. The untrimmed text is what goes on to the name
// check and is then stored.
void TFL_DomainEinst::BnOkClick() {
  if (EName->text().trimmed().isEmpty()) {
    refuse(QStringLiteral("Der Name der Domäne muss gesetzt werden"));
    return;
  }
  QString name = EName->text();
  // Invalid shows the invalid-name text; TooLong returns with no message from this dialog and
  // leaves it open. Only Taken lets the save go ahead.
  switch (TakeTypedName(*catalogue_, name, QStringLiteral("Domäne"))) {
    case TypedName::Invalid: refuse(InvalidNameText()); return;
    case TypedName::TooLong: return;
    case TypedName::Taken: break;
  }
  domain_->setName(name);
  domain_->setBeschreibung(MemoText(MBeschreibung));
  domain_->setToDo(MemoText(MemoToDo));
  project_->setModified(true);
  // accepted_ is set before accept() so that getAccepted is already true when exec returns.
  accepted_ = true;
  accept();
}
