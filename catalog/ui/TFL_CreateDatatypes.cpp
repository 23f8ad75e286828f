/*
 * Edits one target system's definition: its name and syntax settings, a list of data types,
 * reserved words and supported features. It writes the result as one file into DefDir. The list
 * lives in DataTypes, and every change to it goes through RefreshTypeGrid. That method rebuilds
 * the grid from the list and then calls ShowDefaultTypes, which reads the grid back. Data types
 * are asked for through editDataTyp and patterns are chosen through chooseFile; the constructor
 * sets both to the dialogs here. LoadDefFile fills every field from a pattern file, and BnOkClick
 * collects the fields into a DefinitionContent and saves it under the typed file name.
 */
#include "catalog/ui/TFL_CreateDatatypes.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "catalog/DefEditorFile.h"
#include "catalog/DefText.h"
#include "catalog/ui/TFL_EditDataTyp.h"
#include "catalog/ui/CatalogPages.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/ui/TOroGrid.h"
#include "platform/Codec.h"
#include "platform/FileFilter.h"
#include "platform/Guard.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"

namespace {

// Prepare inside Execute resets DataTyp to an empty name and Typ -1, so a cancelled dialog
// overwrites record with that and this returns false; askDataTyp therefore passes a copy.
bool RunEditDataTyp(QWidget* parent, TDataTyp& record) {
  TFL_EditDataTyp dialog(parent);
  dialog.Execute(record);
  record = dialog.DataTyp;
  return record.Typ >= 0;
}

// Several files may be picked, but only the first is returned; an empty string means the user
// cancelled.
QString RunOpenPattern(QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Datenbank-Typdatei laden"), DefDir,
                     QtFileFilter(QStringLiteral("Datenbank-Typdatei *.DEF|*.DEF|Alle Dateien *.*|*.*|")));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setDefaultSuffix(QStringLiteral("def"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

// Word-wrapped, so the long explanatory texts of the pages break at the page width.
QLabel* Text(QWidget* parent, const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setWordWrap(true);
  return l;
}

// Serves the check boxes and radio buttons, whose caption is set after Named creates them.
template <class W>
W* Captioned(QWidget* parent, const char* name, const char* caption) {
  auto* w = Named<W>(parent, name);
  w->setText(QString::fromUtf8(caption));
  return w;
}

}  // namespace

// The page order matters: BnOkClick sends the user back to page 0 on a bad file name, and page 1
// is shown after a pattern is loaded.
TFL_CreateDatatypes::TFL_CreateDatatypes(QWidget* parent)
    : QDialog(parent), editDataTyp(RunEditDataTyp), chooseFile(RunOpenPattern) {
  setObjectName(QStringLiteral("FL_CreateDatatypes"));
  setWindowTitle(QStringLiteral("Erzeugen einer Datenbank-Definitions-Datei"));
  MainTab = new PagedPanels(QStringLiteral("MainTab"), this);

  QWidget* p0 = MainTab->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Name"));
  auto* f0 = new QFormLayout(p0);
  // Adds a named line edit as a labelled row; it captures p0 and f0, so it serves only the Name
  // page.
  auto edit = [&](QLineEdit*& e, const char* name, const char* label) {
    e = Named<QLineEdit>(p0, name);
    f0->addRow(QString::fromUtf8(label), e);
  };
  edit(EFileName, "EFileName", "Dateiname");
  edit(ETargetDBS, "ETargetDBS", "Ziel DBS");
  edit(EComment, "EComment", "Kommentar");
  EMaxChar = Named<SpinEdit>(p0, "EMaxChar");
  // A name may be allowed 5 to 1000 characters, and the spin starts at the minimum.
  EMaxChar->setMinValue(5);
  EMaxChar->setMaxValue(1000);
  EMaxChar->setValue(5);
  f0->addRow(QStringLiteral("Maximale Länge eines Namens"), EMaxChar);
  edit(EQuote, "EQuote", "Hochkomma");
  Syntax = AddNameSyntaxRows(p0, f0);
  cbBlankEnabled = Captioned<QCheckBox>(p0, "cbBlankEnabled", "Leerzeichen im Namen sind erlaubt");
  f0->addRow(QString(), cbBlankEnabled);

  QWidget* p1 = MainTab->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Attribute"));
  auto* g1 = new QGridLayout(p1);
  g1->addWidget(Text(p1, "Dieses Dialogfenster erlaubt die Definition der Datentypen"), 0, 0, 1, 2);
  GridAttrib = Named<TOroGrid>(p1, "GridAttrib");
  // Row 0 is the header, which Prepare fills; the single empty data row stays until
  // RefreshTypeGrid sizes the grid to the list.
  GridAttrib->setColCount(3);
  GridAttrib->setRowCount(2);
  g1->addWidget(GridAttrib, 1, 0);
  auto* buttons = new QVBoxLayout;
  const struct {
    const char* name;
    const char* caption;
    const char* hint;
    void (TFL_CreateDatatypes::*click)();
  } gridButtons[] = {
      {"BnAttrib_Add", "Add", "Fügt ein Attribut zum Entity", &TFL_CreateDatatypes::BnAttrib_AddClick},
      {"BnAttrib_Edit", "&Edit", "Bearbeiten des aktuellen Attributes", &TFL_CreateDatatypes::BnAttrib_EditClick},
      {"BnAttrib_Delete", "&Delete", "Löschen des aktuellen Attributes", &TFL_CreateDatatypes::BnAttrib_DeleteClick},
      {"BnAttribUp", "▲", "Aktueller Eintrag um eine Position nach oben", &TFL_CreateDatatypes::BnAttribUpClick},
      {"BnAttribDown", "▼", "Aktueller Eintrag um eine Position nach unten", &TFL_CreateDatatypes::BnAttribDownClick},
      {"BnHilfe", "Hilfe", "", &TFL_CreateDatatypes::BnHilfeClick},
  };
  // autoDefault is turned off so that a focused grid button does not become the dialog's default
  // button for Enter.
  for (const auto& b : gridButtons) {
    QPushButton* button = NamedButton(p1, b.name, QString::fromUtf8(b.caption));
    button->setToolTip(QString::fromUtf8(b.hint));
    button->setAutoDefault(false);
    OnClick(button, this, b.click);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  g1->addLayout(buttons, 1, 1);
  // A double-click on a row edits it like the Edit button; selectedEntry ignores the header row.
  connect(GridAttrib, &TOroGrid::rowDoubleClicked, this, [this] { Guarded([this] { BnAttrib_EditClick(); }); });
  auto* defaults = new QVBoxLayout;
  LabelInt = Named<QLabel>(p1, "LabelInt");
  LabelFloat = Named<QLabel>(p1, "LabelFloat");
  LabelChar = Named<QLabel>(p1, "LabelChar");
  LabelVChar = Named<QLabel>(p1, "LabelVChar");
  // These four labels show the first data type of each general group; ShowDefaultTypes fills them.
  for (QLabel* l : {LabelInt, LabelFloat, LabelChar, LabelVChar}) defaults->addWidget(l);
  g1->addLayout(defaults, 2, 0, 1, 2);

  QWidget* p2 = MainTab->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Reservierte Wörter"));
  auto* l2 = new QVBoxLayout(p2);
  l2->addWidget(Text(p2, "Dieses Dialogfenster erlaubt die Definition der Liste der reservierten Wörter"));
  l2->addWidget(Text(p2, "Liste der reservierten Wörter"));
  l2->addWidget(Text(p2, "Diese Wörter werden von der Datenbank intern verwendet und dürfen nicht als Entity-Namen "
                         "verwendet werden."));
  MemoReservedWords = MakeReservedWordsMemo(p2);
  l2->addWidget(MemoReservedWords, 1);

  BuildDomainPage(MainTab->addPage(QStringLiteral("PanelBn4"), QStringLiteral("Domain")), RDomainsErlaubt, RKeineDomains);
  // A new definition starts without domain support, just as it starts without generators below.
  RKeineDomains->setChecked(true);

  QWidget* p4 = MainTab->addPage(QStringLiteral("PanelBn5"), QStringLiteral("Sequenz / Generator / Autonumber"));
  auto* l4 = new QVBoxLayout(p4);
  l4->addWidget(Text(p4, "Dieses Dialogfenster erlaubt die Einstellung von Sequenzen"));
  // The sequence groups are created as children of p4, so Qt deletes those widgets with the page;
  // the unique_ptr owns only the helper that reads and writes them.
  sequenz_ = std::make_unique<SequenzOptionBoxes>(p4);
  l4->addWidget(sequenz_->supportGroup());
  l4->addWidget(sequenz_->detailGroup());
  auto* generators = new QGroupBox(QStringLiteral("Unterstützung von Generatoren"), p4);
  auto* gl = new QVBoxLayout(generators);
  RGeneratorenErlaubt = Captioned<QRadioButton>(generators, "RGeneratorenErlaubt", "Generatoren werden unterstützt");
  RKeineGeneratoren = Captioned<QRadioButton>(generators, "RKeineGeneratoren", "Generatoren werden nicht unterstützt");
  RKeineGeneratoren->setChecked(true);
  gl->addWidget(RGeneratorenErlaubt);
  gl->addWidget(RKeineGeneratoren);
  l4->addWidget(generators);
  auto* autonumber = new QGroupBox(QStringLiteral("Autonumber"), p4);
  auto* al = new QFormLayout(autonumber);
  cbIntegerAutoNumberIdentity = Captioned<QCheckBox>(autonumber, "cbIntegerAutoNumberIdentity",
                                                     "Integer-Datentypen mit Autonumber (IDENTITY)");
  cbIntegerAutoNumberAutoIncrement = Captioned<QCheckBox>(autonumber, "cbIntegerAutoNumberAutoIncrement",
                                                          "Integer-Datentypen mit Autonumber (AUTOINCREMENT)");
  cbNumericAutoNumber = Captioned<QCheckBox>(autonumber, "cbNumericAutoNumber", "Numerik-Datentypen mit Autonumber");
  SpinStart = Named<SpinEdit>(autonumber, "SpinStart");
  SpinIncrement = Named<SpinEdit>(autonumber, "SpinIncrement");
  al->addRow(cbIntegerAutoNumberIdentity);
  al->addRow(cbIntegerAutoNumberAutoIncrement);
  al->addRow(cbNumericAutoNumber);
  al->addRow(QStringLiteral("Start"), SpinStart);
  al->addRow(QStringLiteral("Increment"), SpinIncrement);
  for (QCheckBox* c : {cbIntegerAutoNumberIdentity, cbIntegerAutoNumberAutoIncrement, cbNumericAutoNumber})
    connect(c, &QCheckBox::toggled, this, [this] { Guarded([this] { AutoNumberClick(); }); });
  l4->addWidget(autonumber);
  l4->addStretch(1);

  QPushButton* ok = NamedButton(this, "BnOk", QStringLiteral("&Speichern"));
  QPushButton* esc = NamedButton(this, "BnESC", QStringLiteral("&Abbruch"));
  QPushButton* load = NamedButton(this, "BnLoadDataTypModell", QStringLiteral("Modell &laden"));
  // Stays hidden; it is only handed to the grid's column sizing.
  LabelTabelle = Named<QLabel>(this, "LabelTabelle");
  LabelTabelle->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MainTab, 1);
  QHBoxLayout* row = ButtonRow({ok, esc});
  // The load button goes in front of Speichern and Abbruch in the same row.
  row->insertWidget(0, load);
  layout->addLayout(row);
  OnClick(ok, this, &TFL_CreateDatatypes::BnOkClick);
  connect(esc, &QPushButton::clicked, this, &QDialog::reject);
  OnClick(load, this, &TFL_CreateDatatypes::BnLoadDataTypModellClick);

  // Defaults for a new definition; LoadDefFile overwrites every one of them.
  EQuote->setText(QStringLiteral("'"));
  Syntax.Blockcommentbegin->setText(QStringLiteral("/*"));
  Syntax.Blockcommentend->setText(QStringLiteral("*/"));
  Syntax.Terminator->setText(QStringLiteral(";"));
  Syntax.Blockterminator->setText(QStringLiteral(";"));
  // Runs once with all three boxes unticked, so Start and Increment begin disabled.
  AutoNumberClick();
  MainTab->setCurrentPage(0);
  resize(620, 560);
}

TFL_CreateDatatypes::~TFL_CreateDatatypes() = default;

// The headers are set here, not in the constructor, so the grid shows them only once Prepare or
// Execute has run; column 0 holds the row number.
void TFL_CreateDatatypes::Prepare() {
  GridAttrib->setCells(0, 0, QStringLiteral("Nr"));
  GridAttrib->setCells(1, 0, QStringLiteral("Name"));
  GridAttrib->setCells(2, 0, QStringLiteral("Allgemeiner Datentyp"));
  GridAttrib->setColWidths(0, 40);
  GridAttrib->AutoSizeColumnsRange(LabelTabelle, 1, 14);
}

void TFL_CreateDatatypes::Execute() {
  Prepare();
  exec();
}

void TFL_CreateDatatypes::AutoNumberClick() {
  // Start and Increment are usable only while the IDENTITY box or the numeric box is ticked;
  // ticking only AUTOINCREMENT leaves them disabled.
  const bool on = cbIntegerAutoNumberIdentity->isChecked() || cbNumericAutoNumber->isChecked();
  SpinStart->setEnabled(on);
  SpinIncrement->setEnabled(on);
}

void TFL_CreateDatatypes::LoadDefFile(const QString& fileName) {
  // A missing file only shows the error, and no field changes.
  if (!QFile::exists(fileName)) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Die Datenbank-Datentyp-Datei ist nicht vorhanden:\r\n") + fileName);
    return;
  }
  // The whole file is read before anything of the dialog changes.
  auto reader = catalog::DefTextReader::OfFile(fileName);
  const catalog::DefinitionContent d = catalog::ReadEditorDefinition(reader);
  // EFileName is not touched, so the name typed for the new file survives loading a pattern.
  ETargetDBS->setText(d.name);
  EComment->setText(d.remark);
  cbIntegerAutoNumberIdentity->setChecked(d.integerIdentify);
  cbIntegerAutoNumberAutoIncrement->setChecked(d.integerAutoIncrement);
  cbNumericAutoNumber->setChecked(d.numericAutoNumber);
  // Called directly so that the spins match the loaded boxes even when no box changed state and
  // toggled did not fire.
  AutoNumberClick();
  EQuote->setText(d.quote);
  Syntax.Bracketbegin->setText(d.bracketBegin);
  Syntax.Bracketend->setText(d.bracketEnd);
  Syntax.Blockcommentbegin->setText(d.blockCommentBegin);
  Syntax.Blockcommentend->setText(d.blockCommentEnd);
  Syntax.Linecomment->setText(d.lineComment);
  Syntax.Terminator->setText(d.terminator);
  Syntax.Blockterminator->setText(d.blockTerminator);
  cbBlankEnabled->setChecked(d.blankEnabled);
  (d.domains ? RDomainsErlaubt : RKeineDomains)->setChecked(true);
  (d.generator ? RGeneratorenErlaubt : RKeineGeneratoren)->setChecked(true);
  sequenz_->setValue(d.sequenz);
  EMaxChar->setValue(d.maxNameLength);
  DataTypes.clear();
  // A stored code name becomes its code, and Typ holds the code minus 1, which is its index in the
  // data-type dialog's list: code 3 gives Typ 2.
  for (const auto& t : d.types) DataTypes.append(TDataTyp{t.name, DataTypNameToCode(t.codeName) - 1});
  RefreshTypeGrid();
  // Each reserved word goes on its own line, the form that BnOkClick splits again.
  MemoReservedWords->setPlainText(d.words.join(u'\n'));
}

void TFL_CreateDatatypes::RefreshTypeGrid() {
  // One row per data type plus the header row; with an empty list only the header remains.
  GridAttrib->setRowCount(static_cast<int>(DataTypes.size()) + 1);
  for (int i = 0; i < DataTypes.size(); ++i) {
    GridAttrib->setCells(0, i + 1, QString::number(i + 1));
    GridAttrib->setCells(1, i + 1, DataTypes[i].Name);
    // Display names are indexed by code, so Typ is shifted back by 1: Typ 2 shows display name 3.
    GridAttrib->setCells(2, i + 1, DataTypDisplayNames()[DataTypes[i].Typ + 1]);
  }
  GridAttrib->AutoSizeColumnsRange(LabelTabelle, 1, 14);
  // This must run after the grid is refilled, because it reads the general types from the grid
  // cells, not from DataTypes.
  ShowDefaultTypes();
}

void TFL_CreateDatatypes::ShowDefaultTypes() {
  const struct {
    QLabel* label;
    const char* group;
    const char* text;
  } groups[] = {{LabelInt, "Integer", "Default int: "},
                {LabelFloat, "Float", "Default float: "},
                {LabelChar, "String", "Default char: "},
                {LabelVChar, "VString", "Default varchar: "}};
  // The labels are cleared first so that a group whose last type was removed shows nothing.
  for (const auto& g : groups) g.label->clear();
  // Rows are scanned from the top, and a label is set only while it is empty, so each label shows
  // the first name of its group. For example, with INT and BIGINT as Integer and VARCHAR2 as
  // VString, the int label reads "Default int: INT", and the float and char labels stay empty.
  for (int r = 1; r < GridAttrib->RowCount(); ++r)
    for (const auto& g : groups)
      if (GridAttrib->Cells(2, r) == QLatin1String(g.group) && g.label->text().isEmpty())
        g.label->setText(QString::fromLatin1(g.text) + GridAttrib->Cells(1, r));
}

int TFL_CreateDatatypes::selectedEntry() const {
  // Grid row 1 holds entry 0; the header row gives -1, and so does a leftover empty row when the
  // list is empty.
  const int entry = GridAttrib->Row() - 1;
  return entry >= 0 && entry < DataTypes.size() ? entry : -1;
}

bool TFL_CreateDatatypes::askDataTyp(TDataTyp& record, int self) {
  // A refused name opens the dialog again on what the user typed, not on the record first shown.
  TDataTyp shown = record;
  // Loops until the user gives a free name or cancels; record changes only on success.
  for (;;) {
    TDataTyp r = shown;
    if (!editDataTyp(this, r) || r.Typ < 0) return false;
    bool taken = false;
    // Names are compared exactly, so case matters. The entry at self is skipped so that an edited
    // type may keep its own name, while Add passes -1 and checks every entry.
    for (int i = 0; i < DataTypes.size() && !taken; ++i) taken = i != self && DataTypes[i].Name == r.Name;
    if (!taken) {
      record = r;
      return true;
    }
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Dieser Datentyp ist schon vorhanden"));
    // Reopening with r keeps the typed name and the chosen type: renaming entry 1 to INT while
    // entry 0 is INT warns and then shows INT again.
    shown = r;
  }
}

void TFL_CreateDatatypes::BnAttrib_AddClick() {
  TDataTyp r;
  if (!askDataTyp(r, -1)) return;
  // New types go to the end, behind all existing types of their group, so they never become a
  // group's default while an earlier one exists.
  DataTypes.append(r);
  RefreshTypeGrid();
}

void TFL_CreateDatatypes::BnAttrib_EditClick() {
  const int entry = selectedEntry();
  // Nothing happens when no data row is selected.
  if (entry < 0) return;
  TDataTyp r = DataTypes[entry];
  if (!askDataTyp(r, entry)) return;
  DataTypes[entry] = r;
  RefreshTypeGrid();
}

void TFL_CreateDatatypes::BnAttrib_DeleteClick() {
  const int entry = selectedEntry();
  if (entry < 0) return;
  if (!AskYesNo(QStringLiteral("Löschen eines Attributs"),
                QStringLiteral("Wollen Sie wirklich das Attribut löschen?\r\nName: ") + DataTypes[entry].Name, 0))
    return;
  // Reached only on a yes answer.
  DataTypes.removeAt(entry);
  RefreshTypeGrid();
}

void TFL_CreateDatatypes::BnAttribUpClick() {
  const int entry = selectedEntry();
  // The first entry (0) cannot move up, and no selection gives -1.
  if (entry < 1) return;
  DataTypes.swapItemsAt(entry, entry - 1);
  RefreshTypeGrid();
  // The moved entry now sits at position entry-1, which is grid row entry: moving entry 2 from row
  // 3 selects row 2.
  GridAttrib->setRow(entry);
}

void TFL_CreateDatatypes::BnAttribDownClick() {
  const int entry = selectedEntry();
  // The last entry cannot move down.
  if (entry < 0 || entry + 1 >= DataTypes.size()) return;
  DataTypes.swapItemsAt(entry, entry + 1);
  RefreshTypeGrid();
  // The moved entry is now at position entry+1, which is grid row entry+2, so the selection
  // follows it.
  GridAttrib->setRow(entry + 2);
}

void TFL_CreateDatatypes::BnHilfeClick() {
  ShowWarningBox(QStringLiteral("Hilfe für die Datentypen"),
                 QStringLiteral("Die Datentypen können belibiege namen haben\r\n"
                                "Eingeteilt werden Sie in Gruppen (int, float, char etc.\r\n"
                                "Beim Konvertieren aus dem konzeptionellen Modell, werden die\r\n"
                                "ersten Einträge pro Gruppe verwendet. Es ist also wichtig,\r\n"
                                "welche Datentypen \"oben\" stehen\r\n"
                                "Wenn VARCHAR2  vor VARCHAR steht,\r\n"
                                "wird der Datentyp VCHAR nach VARCHAR2 konvertiert"));
}

void TFL_CreateDatatypes::BnLoadDataTypModellClick() {
  const QString file = chooseFile(this);
  if (file.isEmpty()) return;
  LoadDefFile(file);
  // Page 1 shows the loaded types; it is also shown when LoadDefFile only reported a missing file.
  MainTab->setCurrentPage(1);
}

void TFL_CreateDatatypes::BnOkClick() {
  const QString name = EFileName->text().trimmed();
  // On an invalid name the Name page is brought forward so the field can be corrected; nothing is
  // written.
  if (!IsValidFileName(name)) {
    MainTab->setCurrentPage(0);
    return;
  }
  // Names beginning with ERM belong to the conceptual model's own definition.
  if (codec::AnsiUpperCase(name).startsWith(QLatin1String("ERM"))) {
    ShowWarningBox(QStringLiteral("Hinweis"),
                   QStringLiteral("Dateinamen, die mit ERM beginnen, sind für das konzeptionelle Modell reserviert"));
    MainTab->setCurrentPage(0);
    return;
  }
  // Name and remark are saved as typed, while the quote and syntax strings are trimmed.
  catalog::DefinitionContent d;
  d.name = ETargetDBS->text();
  d.remark = EComment->text();
  d.generator = RGeneratorenErlaubt->isChecked();
  d.sequenz = sequenz_->value();
  d.domains = RDomainsErlaubt->isChecked();
  d.integerIdentify = cbIntegerAutoNumberIdentity->isChecked();
  d.integerAutoIncrement = cbIntegerAutoNumberAutoIncrement->isChecked();
  d.numericAutoNumber = cbNumericAutoNumber->isChecked();
  d.quote = EQuote->text().trimmed();
  d.bracketBegin = Syntax.Bracketbegin->text().trimmed();
  d.bracketEnd = Syntax.Bracketend->text().trimmed();
  d.blockCommentBegin = Syntax.Blockcommentbegin->text().trimmed();
  d.blockCommentEnd = Syntax.Blockcommentend->text().trimmed();
  d.lineComment = Syntax.Linecomment->text().trimmed();
  d.terminator = Syntax.Terminator->text().trimmed();
  d.blockTerminator = Syntax.Blockterminator->text().trimmed();
  d.blankEnabled = cbBlankEnabled->isChecked();
  d.maxNameLength = EMaxChar->Value();
  // Each Typ is mapped back to its code name with the same +1 shift that LoadDefFile took off.
  for (const TDataTyp& t : DataTypes) d.types.append({t.Name, DataTypCodeNames()[t.Typ + 1]});
  d.words = MemoReservedWords->toPlainText().split(u'\n');
  // Splitting an empty text would give one empty word, so an empty memo saves no words; any other
  // text keeps every line, blank ones included.
  if (MemoReservedWords->toPlainText().isEmpty()) d.words.clear();
  // The file is written into DefDir under the typed name before the dialog closes with accept.
  catalog::SaveEditorDefinition(DefDir, name, d);
  accept();
}
