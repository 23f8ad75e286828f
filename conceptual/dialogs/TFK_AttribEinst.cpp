/*
 * Runs the modal dialog that edits one attribute: name, key flags, data type with total digits and
 * scale, multi-attribute names, default and unique settings, a check condition and a description.
 * RunAttribEinst creates the dialog, and Execute calls Prepare to copy the attribute into the
 * widgets and then exec to show it. BnOkClick checks every page before writing back into the same
 * CAttrib and accepting. Changes made by code are kept from the type handler by filling_ during
 * Prepare and by selecting_ in selectType, and every user handler runs through Guarded. A
 * NameExitGuard checks the name when the field is left, and reject cancels the guard first.
 */
#include "conceptual/dialogs/TFK_AttribEinst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/TypedName.h"
#include "conceptual/model/K_AttribRules.h"
#include "conceptual/model/K_CAttribliste.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"
#include "frame/ui/AttribBoxes.h"
#include "platform/Codec.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/NameExitGuard.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/UpperLineEdit.h"

namespace {

// These are the page indices in the order the pages are added below; refuse and the name guard
// switch to them.
constexpr int kPageAllgemein = 0;
constexpr int kPageDefault = 1;
constexpr int kPageChecks = 2;

const QString kCaption = QStringLiteral("Einstellung eines Attributes");

// Memo fields neither wrap nor hide their scroll bars, so long lines stay as typed.
QPlainTextEdit* Memo(QWidget* parent, const char* name) {
  auto* memo = Named<QPlainTextEdit>(parent, name);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

QCheckBox* Box(QWidget* parent, const char* name, const QString& text) {
  auto* box = Named<QCheckBox>(parent, name);
  box->setText(text);
  return box;
}

QGroupBox* Group(QWidget* parent, const QString& title) { return new QGroupBox(title, parent); }

}  // namespace

bool RunAttribEinst(QWidget* parent, K::CAttrib& attrib, const QString& ownerName, K::CAttribliste& list,
                    bool isNew, K::CDataBase_TypListe* typListe, std::int32_t primaryKeyTyp,
                    std::int32_t primaryKeyPrecision) {
  // Without a type list no dialog is shown, and the answer is the same as for a cancel.
  if (!typListe) return false;
  TFK_AttribEinst dialog(parent);
  dialog.Execute(attrib, ownerName, list, isNew, *typListe, primaryKeyTyp, primaryKeyPrecision);
  return dialog.getAccepted();
}

TFK_AttribEinst::TFK_AttribEinst(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FK_AttribEinst"));
  setWindowTitle(kCaption);
  SetFormColor(this, 0xC9FAF8);
  MainTab = new PagedPanels(QStringLiteral("MainTab"), this);

  QWidget* general = MainTab->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Allgemein"));
  auto* generalForm = new QFormLayout(general);
  EName = Named<UpperLineEdit>(general, "EName");
  generalForm->addRow(QStringLiteral("Name"), EName);
  cPrimaryKey = Box(general, "cPrimaryKey", QStringLiteral("Primärschlüssel"));
  cNotNull = Box(general, "cNotNull", QStringLiteral("Not Null"));
  auto* flags = new QHBoxLayout;
  flags->addWidget(cPrimaryKey);
  flags->addWidget(cNotNull);
  flags->addStretch(1);
  generalForm->addRow(QString(), flags);
  cbDataTypen = Named<QComboBox>(general, "cbDataTypen");
  cbDataTypen->setMaxVisibleItems(15);
  generalForm->addRow(QStringLiteral("Datentyp"), cbDataTypen);
  sped_Gesamt_kommastellen = Named<SpinEdit>(general, "sped_Gesamt_kommastellen");
  sped_Gesamt_kommastellen->setToolTip(QStringLiteral("Gesamt-Anzahl der Stellen"));
  // Total digits run from 1 and scale from 0, both up to 100.
  sped_Gesamt_kommastellen->setMinValue(1);
  sped_Gesamt_kommastellen->setMaxValue(100);
  sped_Nachkomma = Named<SpinEdit>(general, "sped_Nachkomma");
  sped_Nachkomma->setToolTip(QStringLiteral("Anzahl der Stellen nach dem Komma"));
  sped_Nachkomma->setMinValue(0);
  sped_Nachkomma->setMaxValue(100);
  auto* numbers = new QHBoxLayout;
  numbers->addWidget(sped_Gesamt_kommastellen);
  numbers->addWidget(sped_Nachkomma);
  numbers->addStretch(1);
  generalForm->addRow(QString(), numbers);
  cbMultiAttribut = Box(general, "cbMultiAttribut", QStringLiteral("Attribut ist ein Multi-Attribut"));
  generalForm->addRow(QString(), cbMultiAttribut);
  EMultiAttributEntityName = Named<QLineEdit>(general, "EMultiAttributEntityName");
  // The entity name field starts disabled and is switched by the multi-attribute box; the relation
  // name field is never disabled here.
  EMultiAttributEntityName->setEnabled(false);
  generalForm->addRow(QStringLiteral("Name des Entities"), EMultiAttributEntityName);
  EMultiAttributRelationName = Named<QLineEdit>(general, "EMultiAttributRelationName");
  generalForm->addRow(QStringLiteral("Name der Relation"), EMultiAttributRelationName);

  // The Default / Unique page is built by DefaultUniqueSection, and its boxes and fields are
  // reached through Defaults from then on.
  Defaults = DefaultUniqueSection::Build(MainTab->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Default / Unique")),
                                        QStringLiteral("Default-Wert"), true);

  QWidget* checks = MainTab->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Checks"));
  QGroupBox* checkGroup = Group(checks, QStringLiteral("Check-Bedingungen"));
  auto* checkForm = new QFormLayout(checkGroup);
  cbCheckAttribute = Box(checkGroup, "cbCheckAttribute", QStringLiteral("Check Attribute"));
  checkForm->addRow(QString(), cbCheckAttribute);
  ECHECKNAME = Named<QLineEdit>(checkGroup, "ECHECKNAME");
  checkForm->addRow(QStringLiteral("Check-C. Name"), ECHECKNAME);
  ECheckMemo = Memo(checkGroup, "ECheckMemo");
  checkForm->addRow(QStringLiteral("Check-Bedingung"), ECheckMemo);
  (new QVBoxLayout(checks))->addWidget(checkGroup);

  QWidget* description = MainTab->addPage(QStringLiteral("PanelBn4"), QStringLiteral("Beschreibung"));
  MemoBeschreibung = Memo(description, "MemoBeschreibung");
  auto* descriptionLayout = new QVBoxLayout(description);
  descriptionLayout->setContentsMargins(0, 0, 0, 0);
  descriptionLayout->addWidget(MemoBeschreibung);

  QWidget* objectPage = MainTab->addPage(QStringLiteral("PanelBn5"), QStringLiteral("Object-ID"));
  QGroupBox* objectGroup = Group(objectPage, QStringLiteral(" Objekt-ID "));
  L_Objekt_ID = Named<QLabel>(objectGroup, "L_Objekt_ID");
  (new QVBoxLayout(objectGroup))->addWidget(L_Objekt_ID);
  auto* objectLayout = new QVBoxLayout(objectPage);
  objectLayout->addWidget(objectGroup);
  objectLayout->addStretch(1);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  // Cancel must not take the focus: leaving the name field would check the name first.
  BnEsc->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainTab, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));

  // A change of index made while filling or selecting skips the handler, so only a user's choice
  // recomputes the length fields from here.
  connect(cbDataTypen, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_ && !selecting_) Guarded([this] { cbDataTypenChange(); });
  });
  connect(EName, &QLineEdit::textChanged, this, [this] { Guarded([this] { ENameChange(); }); });
  connect(cPrimaryKey, &QCheckBox::toggled, this, [this] { Guarded([this] { cPrimaryKeyClick(); }); });
  connect(Defaults.UniqueBox, &QCheckBox::toggled, this, [this] { Guarded([this] { cUniqueBedClick(); }); });
  connect(cbCheckAttribute, &QCheckBox::toggled, this, [this] { Guarded([this] { cbCheckAttributeClick(); }); });
  connect(Defaults.DefaultBox, &QCheckBox::toggled, this, [this] { Guarded([this] { cbDefaultwertAnClick(); }); });
  connect(cbMultiAttribut, &QCheckBox::toggled, this, [this] { Guarded([this] { cbMultiAttributClick(); }); });
  OnClick(BnOk, this, &TFK_AttribEinst::BnOkClick);
  OnClick(BnEsc, this, &TFK_AttribEinst::BnESCClick);
  // ENameExit's answer goes to the guard. When the guard signals returning, page 0 is shown so the
  // name field is visible.
  nameExit_ = new NameExitGuard(EName, [this] { return ENameExit(); });
  connect(nameExit_, &NameExitGuard::returning, this, [this] { MainTab->setCurrentPage(kPageAllgemein); });
  resize(520, 440);
}

void TFK_AttribEinst::Prepare(K::CAttrib& attrib, const QString& ownerName, const K::CAttribliste& list, bool isNew,
                              const K::CDataBase_TypListe& typListe, std::int32_t primaryKeyTyp,
                              std::int32_t primaryKeyPrecision) {
  attrib_ = &attrib;
  ownerName_ = ownerName;
  list_ = &list;
  typListe_ = &typListe;
  primaryKeyTyp_ = primaryKeyTyp;
  primaryKeyPrecision_ = primaryKeyPrecision;
  // index_ stays -1 for a new attribute, so the duplicate check on OK compares against every entry
  // in the list.
  index_ = -1;
  isNew_ = isNew;
  // Only a new attribute gets a type guessed from its name, once, at its first valid exit from the
  // name field.
  guessType_ = isNew;
  accepted_ = false;
  MainTab->setCurrentPage(kPageAllgemein);

  // The multi-attribute box is usable only when an owner name was given; its name proposals are
  // built with it.
  cbMultiAttribut->setEnabled(!ownerName.isEmpty());
  L_Objekt_ID->setText(QString::number(attrib.getObject_ID()));
  setWindowTitle(kCaption + QStringLiteral(":  ") + attrib.getName());
  if (!isNew) {
    const auto& items = list.items();
    index_ = static_cast<std::int32_t>(items.indexOf(&attrib));
    // A caller may hand over a copy of a list entry: then the first entry of the same name.
    for (std::int32_t i = 0; i < list.getAttribCount() && index_ < 0; ++i)
      if (items.at(i)->getName() == attrib.getName()) index_ = i;
  }
  sped_Gesamt_kommastellen->setValue(0);
  sped_Nachkomma->setValue(0);

  EName->setText(attrib.getName());
  cPrimaryKey->setChecked(attrib.isPrimaryKey());
  cNotNull->setChecked(attrib.isNotNull());
  cbMultiAttribut->setChecked(attrib.getMultiAttribut());
  EMultiAttributEntityName->setText(attrib.getMultiAttributEntityName());
  EMultiAttributRelationName->setText(attrib.getMultiAttributRelationName());

  // filling_ keeps the handler quiet while the items are added and the current index is set;
  // cbDataTypenChange is then called once by hand.
  filling_ = true;
  cbDataTypen->clear();
  for (std::int32_t i = 0; i < typListe.getDataTypCount(); ++i) cbDataTypen->addItem(typListe.getDataTyp(i).Name);
  cbDataTypen->setCurrentIndex(attrib.getDataTypIndex());
  filling_ = false;
  cbDataTypenChange();

  // The stored length and scale are set after the type handler ran, so the type's defaults do not
  // overwrite them.
  sped_Gesamt_kommastellen->setValue(attrib.getLength());
  sped_Nachkomma->setValue(attrib.getScale());
  Defaults.showDefault(attrib.getDefaultString(false), attrib.getHasDefault());
  cbCheckAttribute->setChecked(attrib.getCheckAttribute());
  ECHECKNAME->setText(attrib.getCheckName());
  SetMemoText(ECheckMemo, attrib.getCheckBedingung());
  SetMemoText(MemoBeschreibung, attrib.getBeschreibung());
  Defaults.UniqueBox->setChecked(attrib.getUnique());
  Defaults.UniqueName->setText(attrib.getUniqueName());
}

void TFK_AttribEinst::Execute(K::CAttrib& attrib, const QString& ownerName, const K::CAttribliste& list, bool isNew,
                              const K::CDataBase_TypListe& typListe, std::int32_t primaryKeyTyp,
                              std::int32_t primaryKeyPrecision) {
  Prepare(attrib, ownerName, list, isNew, typListe, primaryKeyTyp, primaryKeyPrecision);
  exec();
}

bool TFK_AttribEinst::selectType(int index) {
  // An out-of-range index, including -1 from a failed lookup, selects nothing and returns false.
  if (index < 0 || index >= cbDataTypen->count()) return false;
  // selecting_ makes the connected handler skip, so each caller decides whether to run
  // cbDataTypenChange.
  selecting_ = true;
  cbDataTypen->setCurrentIndex(index);
  selecting_ = false;
  return true;
}

// The upper-cased item text is compared with name exactly as given, so an item "Abc" matches "ABC"
// but not "abc"; no match gives -1.
int TFK_AttribEinst::itemUpperCased(const QString& name) const {
  for (int i = 0; i < cbDataTypen->count(); ++i)
    if (codec::AnsiUpperCase(cbDataTypen->itemText(i)) == name) return i;
  return -1;
}

void TFK_AttribEinst::cbDataTypenChange() {
  // filling_ blocks direct calls too, so during Prepare only the call made after filling ends does
  // any work.
  if (filling_ || !typListe_) return;
  // The length field keeps its fixed limits here, so the string limit plays no part.
  const LengthFields fields = LengthFieldsFor(typListe_->getDataTyp(cbDataTypen->currentIndex()).Typ, 0);
  // When LengthFieldsFor reports no change, both spin fields keep their enabled state and values.
  if (!fields.change) return;
  sped_Gesamt_kommastellen->setEnabled(fields.totalEnabled);
  sped_Gesamt_kommastellen->setValue(fields.total);
  sped_Nachkomma->setEnabled(fields.scaleEnabled);
  sped_Nachkomma->setValue(fields.scale);
}

void TFK_AttribEinst::cPrimaryKeyClick() {
  // Unchecking the key re-enables Not Null and clears it; the multi-attribute box stays disabled.
  if (!cPrimaryKey->isChecked()) {
    cNotNull->setEnabled(true);
    cNotNull->setChecked(false);
    return;
  }
  // A primary key forces Not Null and rules out a multi-attribute.
  cNotNull->setChecked(true);
  cNotNull->setEnabled(false);
  cbMultiAttribut->setChecked(false);
  cbMultiAttribut->setEnabled(false);
  // A type is proposed only for a new attribute, and only when an item matches the key type name;
  // otherwise selectType refuses the -1.
  if (!isNew_ || !selectType(itemUpperCased(PrimaryKeyTypeName(primaryKeyTyp_)))) return;
  // selectType kept the handler from running, so the length fields are refreshed by hand.
  cbDataTypenChange();
  // For key type code 2, total digits come from primaryKeyPrecision_ and scale is 0, overriding
  // what the type handler set.
  if (primaryKeyTyp_ == 2) {
    sped_Gesamt_kommastellen->setValue(primaryKeyPrecision_);
    sped_Nachkomma->setValue(0);
  }
}

void TFK_AttribEinst::cUniqueBedClick() {
  Defaults.uniqueBoxClicked(cPrimaryKey, cNotNull, true, attrib_ ? &attrib_->getName() : nullptr);
}

void TFK_AttribEinst::cbCheckAttributeClick() {
  const bool on = cbCheckAttribute->isChecked();
  ECHECKNAME->setEnabled(on);
  ECheckMemo->setEnabled(on);
  // A proposal is made only when the box is switched on; switching it off disables the fields but
  // keeps their text.
  if (on && typListe_) {
    ProposeCheck(ECHECKNAME, ECheckMemo, EName->text(), attrib_ ? attrib_->getName() : QString(),
                 typListe_->getMaxNameLength());
  }
}

void TFK_AttribEinst::cbDefaultwertAnClick() { Defaults.defaultBoxClicked(); }

void TFK_AttribEinst::cbMultiAttributClick() {
  const bool on = cbMultiAttribut->isChecked();
  EMultiAttributEntityName->setEnabled(on);
  // Switching off disables only the entity field, and names already entered are kept.
  if (!on) return;
  for (const K::MultiName which : {K::MultiName::Entity, K::MultiName::Relation}) {
    QLineEdit* field = multiNameField(which);
    // Only blank fields get a proposal, so names the user typed are never overwritten.
    if (field->text().trimmed().isEmpty()) field->setText(K::MultiNameProposal(which, ownerName_, EName->text()));
  }
}

QLineEdit* TFK_AttribEinst::multiNameField(K::MultiName which) const {
  return which == K::MultiName::Entity ? EMultiAttributEntityName : EMultiAttributRelationName;
}

void TFK_AttribEinst::ENameChange() {
  if (!typListe_) return;
  const QString typeName = K::NameChangeTypeName(EName->text());
  // An empty type name means no type is suggested. An unknown name gives an index that selectType
  // rejects. With selecting_ set, the length fields are not recomputed here.
  if (!typeName.isEmpty()) selectType(typListe_->getDataTypIndex(typeName));
}

bool TFK_AttribEinst::ENameExit() {
  // After a cancel, or without a type list, leaving the field is always allowed.
  if (nameExit_->isCancelled() || !typListe_) return true;
  // Blanks at the ends would become "_".
  QString name = EName->text().trimmed();
  if (!typListe_->MakeValidName(name)) {
    // The guard brings back page 0 and the focus.
    ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
    return false;
  }
  // setText emits textChanged, so ENameChange runs again on the cleaned name.
  EName->setText(name);
  if (!guessType_) return true;
  guessType_ = false;
  // Candidates are tried in order, and the first one found exactly and case-sensitively in the
  // list is selected, with its length fields refreshed.
  for (const QString& typeName : K::GuessTypeNames(name)) {
    if (selectType(cbDataTypen->findText(typeName, Qt::MatchExactly | Qt::MatchCaseSensitive))) {
      cbDataTypenChange();
      break;
    }
  }
  return true;
}

void TFK_AttribEinst::refuse(int page, QWidget* focus, const QString& text) {
  // Empty text shows no message box, and a null focus leaves the focus where it is.
  MainTab->setCurrentPage(page);
  if (focus) focus->setFocus();
  if (!text.isEmpty()) ShowErrorBox(QStringLiteral("Fehler"), text);
}

void TFK_AttribEinst::BnOkClick() {
  // Before Prepare there is no attribute, and OK does nothing.
  if (!attrib_) return;
  QString name = EName->text();
  // name is passed by reference; the duplicate check and setName use it as it comes back.
  switch (TakeTypedName(*typListe_, name, QStringLiteral("Attribut"))) {
    case TypedName::Taken: break;
    case TypedName::Invalid: return refuse(kPageAllgemein, EName, InvalidNameText());
    // Too long refuses by showing page 0, with no focus change and no message box.
    case TypedName::TooLong: return refuse(kPageAllgemein, nullptr, QString());
  }
  const auto& items = list_->items();
  for (std::int32_t i = 0; i < list_->getAttribCount(); ++i) {
    // Each other entry's upper-cased name is compared with name, and index_ skips the attribute
    // itself. For example, an entry "kunde" clashes with "KUNDE".
    if (i == index_ || codec::AnsiUpperCase(items.at(i)->getName()) != name) continue;
    refuse(kPageAllgemein, EName, QStringLiteral("Der Attribname ist schon vergeben!"));
    // The field goes back to the stored name of the edited entry, or to the attribute's own name
    // when it is not in the list.
    EName->setText(index_ >= 0 ? items.at(index_)->getName() : attrib_->getName());
    return;
  }
  // A multi-valued attribute's names become a table's and a relation's of the logical model.
  QString multiNames[2] = {EMultiAttributEntityName->text(), EMultiAttributRelationName->text()};
  if (cbMultiAttribut->isChecked()) {
    for (const K::MultiName which : {K::MultiName::Entity, K::MultiName::Relation}) {
      // TakeMultiName works on typed, the array slot that is stored at the end, so an accepted or
      // adjusted name is kept.
      QString& typed = multiNames[static_cast<int>(which)];
      const TypedName taken = K::TakeMultiName(*typListe_, which, ownerName_, name, typed);
      if (taken == TypedName::Taken) continue;
      // An empty field shows the name it was given.
      multiNameField(which)->setText(typed);
      // The first name that fails stops OK on page 0; an invalid name shows a message, and a name
      // that is too long shows none.
      return refuse(kPageAllgemein, multiNameField(which), taken == TypedName::Invalid ? InvalidNameText() : QString());
    }
  }
  // The trimmed condition is stored even when the check is off; only the check name is dropped
  // then.
  const bool check = cbCheckAttribute->isChecked();
  const QString condition = MemoText(ECheckMemo).trimmed();
  QString checkName = ECHECKNAME->text();
  if (check) {
    // The order of checks is: condition present, then check name present, then check name valid.
    if (condition.isEmpty()) {
      refuse(kPageChecks, ECheckMemo, QStringLiteral("Bitte Programmcode in das Checkfeld eintragen"));
      return;
    }
    if (checkName.trimmed().isEmpty()) {
      refuse(kPageChecks, ECHECKNAME, QStringLiteral("Der Name der Check-Bedingung muss gesetzt werden"));
      return;
    }
    switch (TakeTypedName(*typListe_, checkName, QStringLiteral("Name der Check"))) {
      case TypedName::Taken: break;
      case TypedName::Invalid:
        return refuse(kPageChecks, ECHECKNAME, QStringLiteral("Der Name der Check-Bedingung muss mit einem Buchstaben beginnen"));
      case TypedName::TooLong: return refuse(kPageChecks, ECHECKNAME, QString());
    }
  }
  DefaultEntry value;
  // The default is read only when its box is checked; otherwise value stays as constructed, and
  // AppliedTo decides the stored default.
  if (Defaults.DefaultBox->isChecked()) {
    const std::int32_t code = typListe_->getDataTyp(cbDataTypen->currentIndex()).Typ;
    value = K::ReadAttribDefault(code, sped_Gesamt_kommastellen->Value(), sped_Nachkomma->Value(), Defaults.Value->text());
    if (!value.ok) {
      // A BadCode refusal moves no focus; any other refusal focuses the value field.
      refuse(kPageDefault, value.slot == DefaultEntry::BadCode ? nullptr : Defaults.Value, value.Refusal());
      return;
    }
  }

  // Writing starts only after every check has passed, so a refused OK leaves the attribute
  // unchanged.
  K::CAttrib& a = *attrib_;
  a.setDefault(value.AppliedTo(a.getDefault()));
  // The type is stored by its displayed text, together with the two spin values.
  a.setDataTyp(cbDataTypen->currentText(), sped_Gesamt_kommastellen->Value(), sped_Nachkomma->Value());
  a.setName(name);
  a.setPrimaryKey(cPrimaryKey->isChecked());
  a.setNotNull(cNotNull->isChecked());
  a.setMultiAttribut(cbMultiAttribut->isChecked());
  a.setMultiAttributEntityName(multiNames[0]);
  a.setMultiAttributRelationName(multiNames[1]);
  a.setCheckAttribute(check);
  a.setCheckName(check ? checkName : QString());
  a.setCheckBedingung(condition);
  a.setBeschreibung(MemoText(MemoBeschreibung));
  a.setUnique(Defaults.UniqueBox->isChecked());
  a.setUniqueName(Defaults.UniqueName->text());
  // accepted_ is set before accept, so getAccepted is already true when exec returns in Execute.
  accepted_ = true;
  accept();
}

void TFK_AttribEinst::reject() {
  // The guard is cancelled first, so ENameExit answers true and no name check holds up the closing
  // dialog.
  nameExit_->cancel();
  QDialog::reject();
}
