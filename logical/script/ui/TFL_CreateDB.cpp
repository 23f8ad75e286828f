/*
 * A two-page dialog that collects the script options. Prepare fills the table list with every
 * table checked and sets the file name. Init shows the dialog modally. After it closes,
 * getFileName and getOptions read the widgets back, with the list rows matching the model's table
 * positions. OK closes the dialog only for an existing folder, and only OK sets confirmed_. A
 * notice shows while the typed name is an existing file.
 */
#include "logical/script/ui/TFL_CreateDB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/Records.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_Modell.h"
#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"

namespace {

// Creates a named check box with its text, checked state and enabled state in one call.
QCheckBox* Box(QWidget* parent, const char* name, const QString& text, bool checked, bool enabled = true) {
  auto* box = Named<QCheckBox>(parent, name);
  box->setText(text);
  box->setChecked(checked);
  box->setEnabled(enabled);
  return box;
}

}  // namespace

TFL_CreateDB::TFL_CreateDB(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FL_CreateDB"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new PagedPanels(QStringLiteral("Notebook1"), this);
  layout->addWidget(pages_);

  QWidget* options = pages_->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Generierungsoptionen"));
  auto* grid = new QGridLayout(options);
  auto* fileLabel = new QLabel(QStringLiteral("SQL-Dateinamen"), options);
  EFileName = Named<QLineEdit>(options, "EFileName");
  EFileName->setToolTip(QStringLiteral("Dateiname"));
  auto* bnFile = NamedButton(options, "BnFile", QStringLiteral("..."));
  bnFile->setToolTip(QStringLiteral("Datei auswählen"));
  LbExists = Named<QLabel>(options, "LbExists");
  LbExists->setText(QStringLiteral("Der Dateiname existiert schon"));
  // The notice's row keeps its room while hidden, so the options below never move under the mouse.
  QSizePolicy keepRoom = LbExists->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  LbExists->setSizePolicy(keepRoom);
  LbExists->hide();
  grid->addWidget(fileLabel, 0, 0);
  grid->addWidget(EFileName, 0, 1);
  grid->addWidget(bnFile, 0, 2);
  grid->addWidget(LbExists, 1, 1);

  auto* objects = Named<QGroupBox>(options, "GBObjekte");
  objects->setTitle(QStringLiteral("Objekte"));
  auto* objectsLayout = new QVBoxLayout(objects);
  CBTabellen = Box(objects, "CBTabellen", QStringLiteral("Tabellen"), true);
  CBIndizes = Box(objects, "CBIndizes", QStringLiteral("Indizes"), true);
  // Domains, triggers, procedures and views are shown unchecked and disabled; getOptions reads
  // none of them.
  QCheckBox* domains = Box(objects, "CBDomains", QStringLiteral("Domains"), false, false);
  QCheckBox* triggers = Box(objects, "CBTriggers", QStringLiteral("Triggers"), false, false);
  CBGeneratoren = Box(objects, "CBGeneratoren", QStringLiteral("Generatoren"), false);
  QCheckBox* procedures = Box(objects, "CBProzeduren", QStringLiteral("Prozeduren"), false, false);
  QCheckBox* views = Box(objects, "CBViews", QStringLiteral("Views"), false, false);
  CBCheck = Box(objects, "CBCheck", QStringLiteral("Check-Bed."), true);
  CBSequenzen = Box(objects, "CBSequenzen", QStringLiteral("Sequenzen"), false);
  for (QCheckBox* b : {CBTabellen, CBIndizes, domains, triggers, CBGeneratoren, procedures, views, CBCheck, CBSequenzen}) {
    objectsLayout->addWidget(b);
  }

  auto* more = Named<QGroupBox>(options, "GBWeitere");
  more->setTitle(QStringLiteral("Weitere Optionen"));
  auto* moreLayout = new QVBoxLayout(more);
  CBBeziehungen = Box(more, "CBBeziehungen", QStringLiteral("Beziehungen (Fremdschlüssel, Integritätsbedingungen)"), true);
  CBKommentare = Box(more, "CBKommentare", QStringLiteral("Kommentare"), false);
  QCheckBox* beginTables = Box(more, "CBBeginEndTabellen", QStringLiteral("Begin/End Tabellen-Scripte"), false, false);
  QCheckBox* beginDb = Box(more, "CBBeginEndDB", QStringLiteral("Begin/End für den Datenbank-Scripte"), false, false);
  CBPKIndex = Box(more, "CBPKIndex", QStringLiteral("Automatische Generierung von Indizes für alle Primärschlüssel"), false);
  CBPKIndex->setToolTip(QStringLiteral("In der Datenbank Firebird / Interbase erhält der Primärschlüssel automatisch einen Index"));
  // Created unchecked and disabled, so the option it feeds starts off.
  CBFKIndex = Box(more, "CBFKIndex", QStringLiteral("Automatische Generierung von Indizes für alle Fremdschlüssel"), false, false);
  CBPKName = Box(more, "CBPKName", QStringLiteral("Primärschlüssel mit Namen"), true);
  auto* variantLabel = new QLabel(QStringLiteral("Eintragen von zusätzlichen SQL-Befehle"), more);
  CBVariante = Named<QComboBox>(more, "CBVariante");
  CBVariante->setEditable(false);
  // The item index is the number stored as variante: 0 means none, and 1 to 3 pick the additional
  // statements that BuildSQLScript writes.
  CBVariante->addItems({QStringLiteral("KEINE Variante"), QStringLiteral("1. Variante"), QStringLiteral("2. Variante"),
                        QStringLiteral("3. Variante")});
  CBVariante->setCurrentIndex(0);
  CBJava = Box(more, "CBJava", QStringLiteral("Automatische Generierung für Java-Code"), false);
  for (QWidget* w : std::initializer_list<QWidget*>{CBBeziehungen, CBKommentare, beginTables, beginDb, CBPKIndex, CBFKIndex,
                                                    CBPKName, variantLabel, CBVariante, CBJava}) {
    moreLayout->addWidget(w);
  }
  // Objects sit in the left column; the other options span the two columns to its right.
  grid->addWidget(objects, 2, 0, 1, 1);
  grid->addWidget(more, 2, 1, 1, 2);

  // Kept from the form's history: hidden, disabled, without function.
  QCheckBox* drop = Box(options, "CBDropScript", QStringLiteral("Drop Script"), false, false);
  auto* dropName = Named<QLineEdit>(options, "EDropFileName");
  auto* dropButton = NamedButton(options, "BnDropFile", QStringLiteral("..."));
  for (QWidget* w : std::initializer_list<QWidget*>{drop, dropName, dropButton}) {
    w->setEnabled(false);
    w->hide();
  }

  QWidget* tables = pages_->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Auswahl der Tabellen"));
  auto* tablesLayout = new QVBoxLayout(tables);
  auto* bnAlle = NamedButton(tables, "BnAlle", QStringLiteral("&Alle"));
  auto* bnNichts = NamedButton(tables, "BnNichts", QStringLiteral("Nichts markieren"));
  bnNichts->setToolTip(QStringLiteral("Keine Tabelle wird markiert"));
  CLBTabellen = Named<QListWidget>(tables, "CLBTabellen");
  auto* tableButtons = new QHBoxLayout;
  tableButtons->addWidget(bnAlle);
  tableButtons->addWidget(bnNichts);
  tableButtons->addStretch();
  tablesLayout->addLayout(tableButtons);
  tablesLayout->addWidget(CLBTabellen);

  auto* bnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  auto* bnAbbruch = NamedButton(this, "BnAbbruch", QStringLiteral("&Abbruch"));
  layout->addLayout(ButtonRow({bnOk, bnAbbruch}));

  OnClick(bnOk, this, &TFL_CreateDB::BnOkClick);
  OnClick(bnAbbruch, this, &TFL_CreateDB::BnAbbruchClick);
  OnClick(bnAlle, this, &TFL_CreateDB::BnAlleClick);
  OnClick(bnNichts, this, &TFL_CreateDB::BnNichtsClick);
  OnClick(bnFile, this, &TFL_CreateDB::BnFileClick);
  // textChanged also fires for setText, so the notice is set again when Prepare fills the name.
  connect(EFileName, &QLineEdit::textChanged, this, [this] { fileNameChanged(); });

  EFileName->clear();
  pages_->setCurrentPage(0);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

// Call this before every showing: it resets confirmed_ and rebuilds the list with one checked row
// per table in model order, so row i stands for table i.
void TFL_CreateDB::Prepare(const QString& projectName, const QString& scriptFileName, const L::CModell& model) {
  confirmed_ = false;
  CLBTabellen->clear();
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    auto* item = new QListWidgetItem(model.getEntity(i)->getName(), CLBTabellen);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  // Without a stored name the proposal is the project name plus ".sql" in DBSDir.
  EFileName->setText(scriptFileName.trimmed().isEmpty() ? DBSDir + projectName + QStringLiteral(".sql") : scriptFileName);
  setWindowTitle(QStringLiteral("Datenbank erzeugen: ") + projectName);
}

// exec blocks until the dialog closes; the caller then reads confirmed_, the name and the options.
void TFL_CreateDB::Init(const QString& projectName, const QString& scriptFileName, const L::CModell& model) {
  Prepare(projectName, scriptFileName, model);
  exec();
}

QString TFL_CreateDB::getFileName() const { return EFileName->text(); }

// The selection always has one entry per list row. Example: three tables with the second unchecked
// give [true, false, true]. An empty list gives an empty selection, which counts as every table.
L::TScriptOptions TFL_CreateDB::getOptions() const {
  L::TScriptOptions o;
  o.tables = CBTabellen->isChecked();
  o.indexes = CBIndizes->isChecked();
  o.generators = CBGeneratoren->isChecked();
  o.checks = CBCheck->isChecked();
  o.sequences = CBSequenzen->isChecked();
  o.relations = CBBeziehungen->isChecked();
  o.comments = CBKommentare->isChecked();
  o.pkIndexes = CBPKIndex->isChecked();
  o.fkIndexes = CBFKIndex->isChecked();
  o.pkWithName = CBPKName->isChecked();
  o.variante = CBVariante->currentIndex();
  o.java = CBJava->isChecked();
  for (int i = 0; i < CLBTabellen->count(); ++i) o.selection.append(CLBTabellen->item(i)->checkState() == Qt::Checked);
  return o;
}

// isFile is true only for an existing file, so a folder name does not show the notice.
void TFL_CreateDB::fileNameChanged() { LbExists->setVisible(QFileInfo(EFileName->text()).isFile()); }

void TFL_CreateDB::setAllChecked(bool checked) {
  for (int i = 0; i < CLBTabellen->count(); ++i) CLBTabellen->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TFL_CreateDB::BnAlleClick() { setAllChecked(true); }
void TFL_CreateDB::BnNichtsClick() { setAllChecked(false); }

// On a folder that does not exist, the dialog stays open on the first page with focus on the name,
// and confirmed_ stays false.
void TFL_CreateDB::BnOkClick() {
  const QString folder = SplitFileName(EFileName->text()).dir;
  if (!DirectoryExistsByChDir(folder)) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Der eingebene Pfad ist ungültig\r\nPfad: ") + folder);
    pages_->setCurrentPage(0);
    EFileName->setFocus();
    return;
  }
  confirmed_ = true;
  accept();
}

void TFL_CreateDB::BnAbbruchClick() { reject(); }

// Without a dialog service, or when the choice is cancelled, the name stays as typed.
void TFL_CreateDB::BnFileClick() {
  L::DialogService* dialogs = L::CurrentDialogService();
  SaveDialogRequest request;
  request.title = QStringLiteral("Datei speichern unter");
  request.defaultExt = QStringLiteral("sql");
  request.initialDir = DBSDir;
  // The filter lists description and pattern pairs, separated by "|".
  request.filter = QStringLiteral("Script-Dateien (*.sql)|*.sql|Alle Dateien (*.*)|*.*|");
  request.fileName = QStringLiteral("*.sql");
  QString chosen;
  if (dialogs && dialogs->ChooseSaveFile(request, chosen)) EFileName->setText(chosen);
}
