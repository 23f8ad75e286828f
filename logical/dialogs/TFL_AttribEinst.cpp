/*
 * Edits one attribute of a table in a seven-page dialog. The pages cover name, key flags, data
 * type with an optional computed-by type and auto numbering; default and unique; check condition;
 * linked attributes; description; to-do; and object numbers. Execute calls Prepare, which copies
 * the attribute into the widgets while filling_ and preparing_ keep the change handlers from
 * firing per item or resetting stored lengths. After that, the type combos, the check boxes and
 * the name field decide which fields are enabled and may propose types. The name guard validates
 * the name as the field is left. BnOkClick checks every page and opens the page of the first
 * error; only when all checks pass does it write the values back and accept.
 */
#include "logical/dialogs/TFL_AttribEinst.h"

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
#include "frame/ui/TOroGrid.h"
#include "frame/ui/AttribBoxes.h"
#include "logical/model/L_AttribRules.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/script/L_ScriptParts.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/NameExitGuard.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/UpperLineEdit.h"

namespace {

// Base title; Prepare appends the attribute's name after a colon.
const QString kCaption = QStringLiteral("Einstellung eines Attributes");

QCheckBox* NamedCheck(QWidget* parent, const char* name, const QString& text) {
  auto* box = Named<QCheckBox>(parent, name);
  box->setText(text);
  return box;
}

QGroupBox* NamedGroup(QWidget* parent, const char* name, const QString& title) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

// Each spin's limits are fixed here; afterwards only ApplyLengthFields changes a total's maximum,
// and only while that total is enabled.
SpinEdit* LimitedSpin(QWidget* parent, const char* name, std::int32_t min, std::int32_t max, const QString& hint) {
  auto* spin = Named<SpinEdit>(parent, name);
  spin->setMinValue(min);
  spin->setMaxValue(max);
  spin->setToolTip(hint);
  return spin;
}

// Zero margins, so the single content widget fills the whole page.
void FillPage(QWidget* page, QWidget* content) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
}

// The length fields as a type code wants them.
void ApplyLengthFields(const LengthFields& f, SpinEdit* total, SpinEdit* scale) {
  // A code whose fields say change=false leaves both spins exactly as they are, including their
  // enabled state and values.
  if (!f.change) return;
  total->setEnabled(f.totalEnabled);
  // A disabled total keeps whatever maximum it had before.
  if (f.totalEnabled) total->setMaxValue(f.totalLimit);
  scale->setEnabled(f.scaleEnabled);
  total->setValue(f.total);
  scale->setValue(f.scale);
}

}  // namespace

// Builds all pages, then disables the computed-by, check and numbering fields. A type choice, a
// check box or a catalogue option enables them again later. Finally it wires the handlers; each
// handler runs inside Guarded.
TFL_AttribEinst::TFL_AttribEinst(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FL_AttribEinst"));
  setWindowTitle(kCaption);
  Maintab = new PagedPanels(QStringLiteral("Maintab"), this);

  // ---- page 0: general
  QWidget* general = Maintab->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Allgemein"), QStringLiteral("TabSheet1"));
  auto* generalLayout = new QVBoxLayout(general);
  auto* nameForm = new QFormLayout;
  EName = Named<UpperLineEdit>(general, "EName");
  nameForm->addRow(QStringLiteral("Name"), EName);
  generalLayout->addLayout(nameForm);
  auto* keys = new QHBoxLayout;
  cPrimaryKey = NamedCheck(general, "cPrimaryKey", QStringLiteral("Primärschlüssel"));
  cForeignKey = NamedCheck(general, "cForeignKey", QStringLiteral("Fremdschlüssel"));
  cForeignKey->setEnabled(false);
  cForeignKey->setToolTip(QStringLiteral("Zeigt an, ob das Attribut ein Fremdschlüssel ist"));
  cNotNull = NamedCheck(general, "cNotNull", QStringLiteral("Not Null"));
  keys->addWidget(cPrimaryKey);
  keys->addWidget(cForeignKey);
  keys->addWidget(cNotNull);
  generalLayout->addLayout(keys);

  // One group holds both type rows. The main type has its length and scale; below the formula, the
  // computed-by type has its own length and scale.
  GroupBox1 = NamedGroup(general, "GroupBox1", QStringLiteral("Datentyp-Definition"));
  auto* typeForm = new QFormLayout(GroupBox1);
  cbSelectDomain = Named<QComboBox>(GroupBox1, "cbSelectDomain");
  cbDataTypen = Named<QComboBox>(GroupBox1, "cbDataTypen");
  cbDataTypen->setMaxVisibleItems(20);
  sped_Gesamt_kommastellen =
      LimitedSpin(GroupBox1, "sped_Gesamt_kommastellen", 1, 500, QStringLiteral("Gesamt-Anzahl der Stellen"));
  sped_Nachkomma = LimitedSpin(GroupBox1, "sped_Nachkomma", 0, 100, QStringLiteral("Anzahl der Stellen nach dem Komma"));
  EFormel = Named<UpperLineEdit>(GroupBox1, "EFormel");
  EFormel->setToolTip(QStringLiteral("Bitte nur die Formel OHNE Klammer eingeben!"));
  cbDataTypen_ComputedBy = Named<QComboBox>(GroupBox1, "cbDataTypen_ComputedBy");
  cbDataTypen_ComputedBy->setMaxVisibleItems(15);
  sped_Gesamt_kommastellen_ComputedBy = LimitedSpin(GroupBox1, "sped_Gesamt_kommastellen_ComputedBy", 1, 500,
                                                    QStringLiteral("Gesamt-Anzahl der Stellen"));
  sped_Nachkomma_ComputedBy = LimitedSpin(GroupBox1, "sped_Nachkomma_ComputedBy", 0, 100,
                                          QStringLiteral("Anzahl der Stellen nach dem Komma"));
  BnNewDomain = NamedButton(GroupBox1, "BnNewDomain", QStringLiteral("Neue Domain"));
  auto* domainRow = new QHBoxLayout;
  domainRow->addWidget(cbSelectDomain, 1);
  domainRow->addWidget(BnNewDomain);
  typeForm->addRow(QStringLiteral("Domain"), domainRow);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(cbDataTypen, 1);
  typeRow->addWidget(sped_Gesamt_kommastellen);
  typeRow->addWidget(sped_Nachkomma);
  typeForm->addRow(QStringLiteral("Datentyp"), typeRow);
  typeForm->addRow(QStringLiteral("Formel"), EFormel);
  auto* computedRow = new QHBoxLayout;
  computedRow->addWidget(cbDataTypen_ComputedBy, 1);
  computedRow->addWidget(sped_Gesamt_kommastellen_ComputedBy);
  computedRow->addWidget(sped_Nachkomma_ComputedBy);
  typeForm->addRow(QStringLiteral("Datentyp"), computedRow);
  generalLayout->addWidget(GroupBox1);

  GroupBoxAutonumber = NamedGroup(general, "GroupBoxAutonumber", QStringLiteral("Autonumber"));
  auto* autoForm = new QFormLayout(GroupBoxAutonumber);
  cbAutoNumber = NamedCheck(GroupBoxAutonumber, "cbAutoNumber", QStringLiteral("aktiviert"));
  SpinStart = LimitedSpin(GroupBoxAutonumber, "SpinStart", 0, 0, QString());
  SpinIncrement = LimitedSpin(GroupBoxAutonumber, "SpinIncrement", 1, 200000, QString());
  autoForm->addRow(QString(), cbAutoNumber);
  autoForm->addRow(QStringLiteral("Start"), SpinStart);
  autoForm->addRow(QStringLiteral("Increment"), SpinIncrement);
  generalLayout->addWidget(GroupBoxAutonumber);
  generalLayout->addStretch(1);

  // ---- page 1: default and unique
  Defaults = DefaultUniqueSection::Build(
      Maintab->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Default / Unique"), QStringLiteral("TabSheet2")),
      QStringLiteral("Defaultwert"), false);

  // ---- page 2: check
  QWidget* checks = Maintab->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Checks"), QStringLiteral("TabSheet3"));
  GroupBox_Check = NamedGroup(checks, "GroupBox_Check", QStringLiteral("Check-Bedingungen"));
  auto* checkForm = new QFormLayout(GroupBox_Check);
  cbCheckAttribute = NamedCheck(GroupBox_Check, "cbCheckAttribute", QStringLiteral("Check Attribute"));
  ECheckName = Named<UpperLineEdit>(GroupBox_Check, "ECheckName");
  ECheckMemo = Named<QPlainTextEdit>(GroupBox_Check, "ECheckMemo");
  checkForm->addRow(QString(), cbCheckAttribute);
  checkForm->addRow(QStringLiteral("Check-C. Name"), ECheckName);
  checkForm->addRow(QStringLiteral("Check-Bedingung"), ECheckMemo);
  FillPage(checks, GroupBox_Check);

  // ---- page 3: links
  QWidget* links =
      Maintab->addPage(QStringLiteral("PanelBn4"), QStringLiteral("Linked-Attribute"), QStringLiteral("TabSheet4"));
  auto* linksLayout = new QVBoxLayout(links);
  GridLinked_Attrib1 = Named<TOroGrid>(links, "GridLinked_Attrib1");
  GridLinked_Attrib2 = Named<TOroGrid>(links, "GridLinked_Attrib2");
  linksLayout->addWidget(new QLabel(QStringLiteral("Beziehung der Attribute zu anderen Entities"), links));
  linksLayout->addWidget(GridLinked_Attrib1);
  linksLayout->addWidget(new QLabel(QStringLiteral("Beziehung anderer Entities zu diesen Attributen"), links));
  linksLayout->addWidget(GridLinked_Attrib2);

  // ---- pages 4 and 5: texts
  QWidget* describe =
      Maintab->addPage(QStringLiteral("PanelBn5"), QStringLiteral("Beschreibung"), QStringLiteral("TabSheet5"));
  MemoBeschreibung = Named<QPlainTextEdit>(describe, "MemoBeschreibung");
  FillPage(describe, MemoBeschreibung);
  QWidget* todo = Maintab->addPage(QStringLiteral("PanelBn6"), QStringLiteral("Zu Erledigen"), QStringLiteral("TabSheet6"));
  MemoToDo = Named<QPlainTextEdit>(todo, "MemoToDo");
  FillPage(todo, MemoToDo);

  // ---- page 6: object numbers
  QWidget* ids = Maintab->addPage(QStringLiteral("PanelBn7"), QStringLiteral("Object-ID"), QStringLiteral("TabSheet7"));
  auto* idsLayout = new QVBoxLayout(ids);
  // Each label is created inside its group and stored through the given member pointer, so every
  // object-number label exists before Prepare writes to it.
  auto labelGroup = [&](const QString& title, std::initializer_list<std::pair<QLabel**, const char*>> labels) {
    auto* group = new QGroupBox(title, ids);
    auto* layout = new QVBoxLayout(group);
    for (const auto& [label, name] : labels) {
      *label = Named<QLabel>(group, name);
      layout->addWidget(*label);
    }
    idsLayout->addWidget(group);
  };
  labelGroup(QStringLiteral(" Objekt-ID "), {{&L_Objekt_ID, "L_Objekt_ID"}});
  labelGroup(QStringLiteral(" Objekt-ID der Relation "), {{&L_Relation_ID, "L_Relation_ID"}});
  labelGroup(QStringLiteral(" Objekt-ID der Owner (nur bei Fremdschlüssel) "),
             {{&LForeignKey_Entity_ID, "LForeignKey_Entity_ID"}, {&LForeignKey_Attrib_ID, "LForeignKey_Attrib_ID"}});
  idsLayout->addStretch(1);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  BnEsc->setFocusPolicy(Qt::NoFocus);  // a click cancels without leaving the name field
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Maintab, 1);
  layout->addLayout(ButtonRow({BnOk, BnEsc}));

  // As the form starts.
  for (QWidget* w : std::initializer_list<QWidget*>{EFormel, cbDataTypen_ComputedBy, sped_Gesamt_kommastellen_ComputedBy,
                                                    sped_Nachkomma_ComputedBy, ECheckName, ECheckMemo, SpinStart,
                                                    SpinIncrement})
    w->setEnabled(false);
  // The dialog always opens on page 0.
  Maintab->setCurrentPage(0);

  // ENameExit decides whether the name field may be left. On a refusal, the guard's returning
  // signal is connected below to bring page 0 to the front again.
  nameExit_ = new NameExitGuard(EName, [this] { return ENameExit(); });
  connect(nameExit_, &NameExitGuard::returning, this, [this] { Maintab->setCurrentPage(0); });
  // Edits of the name may propose a data type taken from a typed name inside it.
  connect(EName, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The upper-case edit re-sets its text from inside this signal; only the final text counts.
    if (text == EName->text()) Guarded([this] { ENameChange(); });
  });
  // While filling_ is set, index changes made by code are ignored; Prepare and selectType then
  // call the handler once themselves.
  connect(cbDataTypen, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) Guarded([this] { cbDataTypenChange(); });
  });
  connect(cbDataTypen_ComputedBy, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) Guarded([this] { cbDataTypen_ComputedByChange(); });
  });
  // Each box's toggled signal reaches its handler through this member-pointer table, so a new box
  // needs only one more pair here.
  const std::pair<QCheckBox*, void (TFL_AttribEinst::*)()> boxes[] = {
      {cPrimaryKey, &TFL_AttribEinst::cPrimaryKeyClick},     {Defaults.UniqueBox, &TFL_AttribEinst::cUniqueBedClick},
      {cbCheckAttribute, &TFL_AttribEinst::cbCheckAttributeClick}, {cbAutoNumber, &TFL_AttribEinst::cbAutoNumberClick},
      {Defaults.DefaultBox, &TFL_AttribEinst::cbDefaultwertAnClick}};
  for (const auto& [box, reaction] : boxes)
    connect(box, &QCheckBox::toggled, this, [this, reaction] { Guarded([this, reaction] { (this->*reaction)(); }); });
  OnClick(BnOk, this, &TFL_AttribEinst::BnOkClick);
  OnClick(BnEsc, this, &TFL_AttribEinst::BnESCClick);
  resize(560, 520);
}

// True once reject has run; ENameExit then lets the name field go without checking it.
bool TFL_AttribEinst::isCancelled() const { return nameExit_->isCancelled(); }

// The guard is cancelled before the dialog closes, so losing the name field's focus during closing
// skips the name check.
void TFL_AttribEinst::reject() {
  nameExit_->cancel();
  QDialog::reject();
}

// preparing_ stays true for the whole fill, so cbAutoNumberClick keeps the stored length and scale
// when the box is set. suggest_ gives a new attribute one type proposal, taken from its name the
// first time the name field is left.
void TFL_AttribEinst::Prepare(const L::CDataBase_TypListe& catalogue, L::CAttrib& attrib, const L::CEntity& table,
                              bool isNew, std::int32_t keyType, std::int32_t keyPrecision) {
  preparing_ = true;
  accepted_ = false;
  catalogue_ = &catalogue;
  attrib_ = &attrib;
  table_ = &table;
  isNew_ = isNew;
  keyType_ = keyType;
  keyPrecision_ = keyPrecision;
  // position_ stays -1 for a new attribute; BnOkClick passes it to AttribNameTaken.
  position_ = -1;
  suggest_ = isNew;

  L_Objekt_ID->setText(QString::number(attrib.getObject_ID()));
  setWindowTitle(kCaption + QStringLiteral(":  ") + attrib.getName());
  L_Relation_ID->setText(attrib.getRelation_ID() > 0
                             ? QStringLiteral("Attribut wurde durch Beziehung erstellt: ") +
                                   QString::number(attrib.getRelation_ID())
                             : QStringLiteral("Normales Attribut"));
  // A foreign key forces the not-null box on and locks it, and disables the type, unique, check
  // and link areas; the default group stays editable.
  const bool foreign = attrib.getForeignKey();
  if (foreign) {
    LForeignKey_Entity_ID->setText(QStringLiteral("ForeignKey_Entity_ID: ") +
                                   QString::number(attrib.getForeignKey_Entity_ID()));
    LForeignKey_Attrib_ID->setText(QStringLiteral("ForeignKey_Attrib_ID: ") +
                                   QString::number(attrib.getForeignKey_Attrib_ID()));
  }
  if (!isNew) position_ = L::AttribPosition(table, attrib);

  // These setters fire the connected handlers as usual. On a first fill the type combo is still
  // empty, so ENameChange proposes nothing.
  EName->setText(attrib.getName());
  cPrimaryKey->setChecked(attrib.getPrimaryKey());
  cNotNull->setChecked(attrib.getNotNull());
  cForeignKey->setChecked(foreign);
  if (foreign) {
    cNotNull->setChecked(true);
    cNotNull->setEnabled(false);
    GroupBox1->setEnabled(false);
    Defaults.DefaultGroup->setEnabled(true);
    Defaults.UniqueGroup->setEnabled(false);
    GroupBox_Check->setEnabled(false);
    GridLinked_Attrib1->setEnabled(false);
    GridLinked_Attrib2->setEnabled(false);
  }

  // Lengths start at zero before the type is chosen; the stored lengths are written again once the
  // type change has run.
  sped_Gesamt_kommastellen->setValue(0);
  sped_Nachkomma->setValue(0);
  Defaults.showDefault(attrib.getDefaultString(false), attrib.getHasDefault());

  // filling_ keeps cbDataTypenChange from running for every added item and for the index change;
  // it is called once by hand afterwards.
  filling_ = true;
  cbDataTypen->clear();
  cbDataTypen_ComputedBy->clear();
  // Item 0 of the computed-by combo means no type, so its indices are the catalogue's plus one.
  cbDataTypen_ComputedBy->addItem(QStringLiteral("kein Datentyp"));
  for (std::int32_t i = 0; i < catalogue.getDataTypCount(); ++i) {
    const QString name = catalogue.getDataTyp(i).Name;
    cbDataTypen->addItem(name);
    cbDataTypen_ComputedBy->addItem(name);
  }
  cbDataTypen->setCurrentIndex(attrib.getDataTypIndex());
  cbDataTypen_ComputedBy->setCurrentIndex(0);
  filling_ = false;
  cbDataTypenChange();

  // An index outside the catalogue counts as not computed, which keeps the formula disabled.
  const bool typeKnown = attrib.getDataTypIndex() >= 0 && attrib.getDataTypIndex() < catalogue.getDataTypCount();
  if (typeKnown && catalogue.getDataTyp(attrib.getDataTypIndex()).Typ == T_COMPUTED_BY) {
    EFormel->setText(attrib.getFormel());
    if (attrib.getDataTypIndexComputedBy() >= 0) {
      // For example, a stored computed-by index of 3 selects combo item 4, and
      // cbDataTypen_ComputedByChange maps it back to catalogue type 3.
      selectComputedType(attrib.getDataTypIndexComputedBy() + 1);
      sped_Gesamt_kommastellen_ComputedBy->setValue(attrib.getDatentypLen1ComputedBy());
      sped_Nachkomma_ComputedBy->setValue(attrib.getDatentypLen2ComputedBy());
    } else {
      cbDataTypen_ComputedBy->setCurrentIndex(0);
      sped_Gesamt_kommastellen_ComputedBy->setValue(0);
      sped_Nachkomma_ComputedBy->setValue(0);
    }
  } else {
    EFormel->setEnabled(false);
    sped_Gesamt_kommastellen_ComputedBy->setValue(0);
    sped_Nachkomma_ComputedBy->setValue(0);
  }

  // Set after the type change, which may have filled in the type's own length and scale, so the
  // stored values win.
  sped_Gesamt_kommastellen->setValue(attrib.getDatentypLen1());
  sped_Nachkomma->setValue(attrib.getDatentypLen2());

  // There are three cases by catalogue. With identity support, start and increment are used. With
  // auto increment, only the box counts, and both spins are zero and disabled. Otherwise the box
  // is off and disabled, and the group is disabled for integer types, and for numeric types when
  // the catalogue has no numeric auto numbering.
  if (catalogue.getIntegerIdentify()) {
    cbAutoNumber->setEnabled(true);
    cbAutoNumber->setChecked(attrib.getIdentity());
    GroupBoxAutonumber->setEnabled(true);
    SpinStart->setValue(attrib.getIdentityStart());
    SpinIncrement->setValue(attrib.getIdentityIncrement());
  } else if (catalogue.getIntegerAutoIncrement()) {
    cbAutoNumber->setEnabled(true);
    cbAutoNumber->setChecked(attrib.getAutoIncrement());
    GroupBoxAutonumber->setEnabled(true);
    SpinStart->setValue(0);
    SpinIncrement->setValue(0);
    SpinStart->setEnabled(false);
    SpinIncrement->setEnabled(false);
  } else {
    cbAutoNumber->setEnabled(false);
    cbAutoNumber->setChecked(false);
    GroupBoxAutonumber->setEnabled(true);
    if (currentType_.Typ == T_NUMERIC) GroupBoxAutonumber->setEnabled(catalogue.getNumericAutoNumber());
    if (currentType_.Typ == T_INT) GroupBoxAutonumber->setEnabled(false);
  }

  // The domain list holds only its 'keine Domain' entry; no domains are loaded into it.
  cbSelectDomain->clear();
  cbSelectDomain->addItem(QStringLiteral("keine Domain"));
  cbSelectDomain->setCurrentIndex(0);

  SetMemoText(MemoBeschreibung, attrib.getBeschreibung());
  SetMemoText(MemoToDo, attrib.getToDo());
  cbCheckAttribute->setChecked(attrib.getCheck());
  ECheckName->setText(attrib.getCheckName());
  SetMemoText(ECheckMemo, attrib.getCheckText());
  Defaults.UniqueBox->setChecked(attrib.getUnique());
  Defaults.UniqueName->setText(attrib.getUniqueName());
  preparing_ = false;
}

// accepted_ stays false unless BnOkClick gets through all its checks.
void TFL_AttribEinst::Execute(const L::CDataBase_TypListe& catalogue, L::CAttrib& attrib, const L::CEntity& table,
                              bool isNew, std::int32_t keyType, std::int32_t keyPrecision) {
  Prepare(catalogue, attrib, table, isNew, keyType, keyPrecision);
  exec();
}

// filling_ silences the signal, and the handler is then called directly, so it runs exactly once,
// even when the index did not change.
void TFL_AttribEinst::selectType(std::int32_t index) {
  filling_ = true;
  cbDataTypen->setCurrentIndex(index);
  filling_ = false;
  cbDataTypenChange();
}

void TFL_AttribEinst::selectComputedType(std::int32_t index) {
  filling_ = true;
  cbDataTypen_ComputedBy->setCurrentIndex(index);
  filling_ = false;
  cbDataTypen_ComputedByChange();
}

// A negative index means no proposal, and a foreign key's type is never replaced.
void TFL_AttribEinst::proposeType(std::int32_t index) {
  if (index < 0 || attrib_->getForeignKey()) return;
  selectType(index);
}

// An index outside the catalogue leaves currentType_ and all fields as they were.
void TFL_AttribEinst::cbDataTypenChange() {
  const int index = cbDataTypen->currentIndex();
  if (!catalogue_ || index < 0 || index >= catalogue_->getDataTypCount()) return;
  currentType_ = catalogue_->getDataTyp(index);
  const std::int32_t code = currentType_.Typ;
  const bool computed = code == T_COMPUTED_BY;
  for (QWidget* w : std::initializer_list<QWidget*>{EFormel, cbDataTypen_ComputedBy,
                                                    sped_Gesamt_kommastellen_ComputedBy, sped_Nachkomma_ComputedBy})
    w->setEnabled(computed);
  // Main types are limited by kStringLengthLimit; the computed-by type below uses
  // kComputedStringLengthLimit.
  ApplyLengthFields(LengthFieldsFor(code, L::kStringLengthLimit), sped_Gesamt_kommastellen, sped_Nachkomma);
  Defaults.DefaultGroup->setTitle(QStringLiteral("DefaultWert: (") + cbDataTypen->currentText() + QStringLiteral(")"));
  // isEnabledTo tells whether the box is enabled in its own right, whatever the group's state, so
  // the rule sees the choice Prepare made from the catalogue.
  GroupBoxAutonumber->setEnabled(
      L::AutoNumberGroupEnabled(*catalogue_, code, cbAutoNumber->isEnabledTo(GroupBoxAutonumber)));
  // Only integer and numeric types keep auto numbering on; unchecking here runs cbAutoNumberClick.
  if (code != T_INT && code != T_NUMERIC) cbAutoNumber->setChecked(false);
}

void TFL_AttribEinst::cbDataTypen_ComputedByChange() {
  const int index = cbDataTypen_ComputedBy->currentIndex();
  // Item 0 ('kein Datentyp') leaves the fields as they are; items 1 to count map to catalogue
  // types 0 to count-1.
  if (!catalogue_ || index <= 0 || index > catalogue_->getDataTypCount()) return;
  currentComputedType_ = catalogue_->getDataTyp(index - 1);
  ApplyLengthFields(LengthFieldsFor(currentComputedType_.Typ, L::kComputedStringLengthLimit),
                    sped_Gesamt_kommastellen_ComputedBy, sped_Nachkomma_ComputedBy);
}

void TFL_AttribEinst::releaseNotNull() {
  // A foreign-key column stays not null whatever its key and unique boxes say.
  if (attrib_ && attrib_->getForeignKey()) return;
  cNotNull->setChecked(false);
  cNotNull->setEnabled(true);
}

// Checking the box forces not null and disables unique. For a new attribute it also proposes the
// catalogue's type for keyType_. With keyType_ equal to 2 it sets the total to keyPrecision_ and
// the scale to 0; for example, a precision of 10 gives 10,0.
void TFL_AttribEinst::cPrimaryKeyClick() {
  if (!cPrimaryKey->isChecked()) {
    releaseNotNull();
    Defaults.UniqueBox->setEnabled(true);
    return;
  }
  cNotNull->setChecked(true);
  cNotNull->setEnabled(false);
  Defaults.UniqueBox->setEnabled(false);
  // Existing attributes keep their type when they become keys.
  if (!isNew_ || !catalogue_) return;
  proposeType(L::TypeForPrimaryKey(*catalogue_, keyType_));
  if (keyType_ == 2) {
    sped_Gesamt_kommastellen->setValue(keyPrecision_);
    sped_Nachkomma->setValue(0);
  }
}

// Not null may be released only for a column that is not a foreign key; the stored name goes along
// when there is an attribute.
void TFL_AttribEinst::cUniqueBedClick() {
  // A foreign-key column stays not null whatever its key and unique boxes say.
  Defaults.uniqueBoxClicked(cPrimaryKey, cNotNull, !attrib_ || !attrib_->getForeignKey(),
                            attrib_ ? &attrib_->getName() : nullptr);
}

// ProposeCheck gets the name as typed, the stored name and the catalogue's maximum name length (0
// without a catalogue), plus the quote marks where every name is quoted.
void TFL_AttribEinst::cbCheckAttributeClick() {
  const bool on = cbCheckAttribute->isChecked();
  ECheckName->setEnabled(on);
  ECheckMemo->setEnabled(on);
  if (!on || !attrib_) return;
  // Where the system quotes every name, the condition names its column in those quotes too.
  const bool quoted = catalogue_ && L::script::QuotesEveryName(*catalogue_);
  ProposeCheck(ECheckName, ECheckMemo, EName->text(), attrib_->getName(),
               catalogue_ ? catalogue_->getMaxNameLength() : 0,
               quoted ? catalogue_->getBracketBegin() : QString(), quoted ? catalogue_->getBracketEnd() : QString());
}

// Checking the box sets a length of 7,0 (unless Prepare is filling) and locks the scale. Start and
// increment become editable only with identity support. Unchecking frees the scale again, but only
// for numeric types.
void TFL_AttribEinst::cbAutoNumberClick() {
  if (cbAutoNumber->isChecked()) {
    // Filling keeps the stored length and scale.
    if (!preparing_) {
      sped_Gesamt_kommastellen->setValue(7);
      sped_Nachkomma->setValue(0);
    }
    sped_Nachkomma->setEnabled(false);
    if (catalogue_ && catalogue_->getIntegerIdentify()) {
      SpinStart->setEnabled(true);
      SpinIncrement->setEnabled(true);
    }
    return;
  }
  if (currentType_.Typ == T_NUMERIC) sped_Nachkomma->setEnabled(true);
  SpinStart->setEnabled(false);
  SpinIncrement->setEnabled(false);
}

void TFL_AttribEinst::cbDefaultwertAnClick() { Defaults.defaultBoxClicked(); }

// Does nothing before Prepare or while the type combo is empty; a negative answer from
// TypeForTypedName keeps the current type.
void TFL_AttribEinst::ENameChange() {
  if (!catalogue_ || cbDataTypen->count() == 0) return;
  proposeType(L::TypeForTypedName(*catalogue_, EName->text()));
}

// Returning false keeps the user in the field. On cancel, or before any catalogue is set, it
// always lets go. A valid name is written back in the form MakeValidName gave it.
bool TFL_AttribEinst::ENameExit() {
  if (isCancelled() || !catalogue_) return true;
  // Blanks at the ends would become "_".
  QString name = EName->text().trimmed();
  if (!catalogue_->MakeValidName(name)) {
    // The guard brings back page 0 and the focus.
    ShowErrorBox(QStringLiteral("Fehler"), InvalidNameText());
    return false;
  }
  EName->setText(name);
  // Only the first exit from a new attribute's name proposes a type; later exits keep the user's
  // choice.
  if (suggest_) {
    suggest_ = false;
    proposeType(L::TypeForLeftName(*catalogue_, name));
  }
  return true;
}

// Opens the page, focuses the widget if one is given, then shows the error; the dialog stays open.
void TFL_AttribEinst::refuse(int page, QWidget* focus, const QString& text) {
  Maintab->setCurrentPage(page);
  if (focus) focus->setFocus();
  ShowErrorBox(QStringLiteral("Fehler"), text);
}

// Checks run in order: name, check name, uniqueness of the name in the table, formula, check text,
// default value. The first failure opens its page and nothing is written. Only after every check
// passes is the attribute changed and accepted_ set.
void TFL_AttribEinst::BnOkClick() {
  if (!catalogue_ || !attrib_ || !table_) return;
  QString name = EName->text();
  // Invalid shows an error, TooLong only switches to page 0, and Taken lets the name through.
  switch (TakeTypedName(*catalogue_, name, QStringLiteral("Attribut"))) {
    case TypedName::Invalid: return refuse(0, EName, InvalidNameText());
    case TypedName::TooLong: return Maintab->setCurrentPage(0);
    case TypedName::Taken: break;
  }

  const bool check = cbCheckAttribute->isChecked();
  QString checkName;
  if (check) {
    if (ECheckName->text().trimmed().isEmpty())
      return refuse(2, ECheckName, QStringLiteral("Der Name der Check-Bedingung muss gesetzt werden"));
    checkName = ECheckName->text();
    switch (TakeTypedName(*catalogue_, checkName, QStringLiteral("Check-Bedingungs"))) {
      case TypedName::Invalid:
        return refuse(2, nullptr, QStringLiteral("Der Name der Check-Bedingung muss mit einem Buchstaben beginnen"));
      case TypedName::TooLong: return Maintab->setCurrentPage(2);
      case TypedName::Taken: break;
    }
  }
  // After the message, the field gets the stored name back.
  if (L::AttribNameTaken(*table_, position_, name)) {
    refuse(0, EName, QStringLiteral("Der Attribname ist schon vergeben!"));
    EName->setText(attrib_->getName());
    return;
  }
  const int typeIndex = cbDataTypen->currentIndex();
  // A type index outside the catalogue gives code 0.
  const std::int32_t code =
      typeIndex >= 0 && typeIndex < catalogue_->getDataTypCount() ? catalogue_->getDataTyp(typeIndex).Typ : 0;
  if (code == T_COMPUTED_BY && EFormel->text().trimmed().isEmpty())
    return refuse(0, EFormel, QStringLiteral("Die Formel \"Computed by\" muss einen Ausdruck enthalten"));
  if (check && ECheckMemo->toPlainText().trimmed().isEmpty())
    return refuse(2, ECheckMemo, QStringLiteral("Bitte Programmcode in das Checkfeld eintragen"));
  // The default is read and checked only while its box is on; otherwise the default-constructed
  // entry goes to AppliedTo.
  DefaultEntry defaultEntry;
  if (Defaults.DefaultBox->isChecked()) {
    defaultEntry = ReadDefaultEntry(code, sped_Gesamt_kommastellen->Value(), sped_Nachkomma->Value(), Defaults.Value->text());
    if (!defaultEntry.ok)
      return refuse(1, defaultEntry.slot == DefaultEntry::BadCode ? nullptr : Defaults.Value, defaultEntry.Refusal());
  }

  L::CAttrib& a = *attrib_;
  a.setDefault(defaultEntry.AppliedTo(a.getDefault()));
  // Formula and second type are written only for computed types; with 'kein Datentyp' the second
  // type becomes empty with 0,0.
  if (code == T_COMPUTED_BY) {
    a.setFormel(EFormel->text());
    if (cbDataTypen_ComputedBy->currentIndex() <= 0)
      a.setDBS_DataTyp2(QString(), 0, 0);
    else
      a.setDBS_DataTyp2(cbDataTypen_ComputedBy->currentText(), sped_Gesamt_kommastellen_ComputedBy->Value(),
                        sped_Nachkomma_ComputedBy->Value());
  }
  a.setDBS_DataTyp(cbDataTypen->currentText(), sped_Gesamt_kommastellen->Value(), sped_Nachkomma->Value());
  a.setName(name);
  a.setPrimaryKey(cPrimaryKey->isChecked());
  a.setNotNull(cNotNull->isChecked());
  // Identity when the start spin is enabled within the group (identity support with the box
  // checked), otherwise auto increment.
  L::Numbering numbering = L::Numbering::None;
  if (cbAutoNumber->isChecked())
    numbering = SpinStart->isEnabledTo(GroupBoxAutonumber) ? L::Numbering::Identity : L::Numbering::AutoIncrement;
  L::StoreNumbering(a, numbering, SpinStart->Value(), SpinIncrement->Value());
  a.setBeschreibung(MemoText(MemoBeschreibung));
  a.setToDo(MemoText(MemoToDo));
  a.setCheck(check);
  a.setCheckName(check ? checkName : QString());
  // The check text is kept even when the check is off; only the check name is cleared.
  a.setCheckText(MemoText(ECheckMemo).trimmed());
  a.setUnique(Defaults.UniqueBox->isChecked());
  a.setUniqueName(Defaults.UniqueName->text());
  accepted_ = true;
  accept();
}
