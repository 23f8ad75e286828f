/*
 * CProject holds one CModell together with the project's settings: naming templates, SQL orders,
 * script start and end text, and the diagram record with its colours. Init empties the model and,
 * where the definition file exists, loads the target catalogue. The file operations keep FileName,
 * NoName and Modified up to date around the guarded load and save helpers. Each dialog is reached
 * through CurrentDialogService, and without a service those methods do nothing or return false.
 * Objects are filed through the model, which owns them, and the project marks itself modified
 * after each one.
 */
#include "logical/model/L_Project.h"

#include <utility>

#include "catalog/DefFolder.h"
#include "catalog/L_DataBase_TypListe.h"
#include "frame/Helpers.h"
#include "frame/MessageBatch.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/Notation.h"
#include "frame/PasteFile.h"
#include "frame/PastedNames.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_PastedTable.h"

namespace L {

namespace {

// Both the constructor and Reset start from this record, so a new project and a reset one look
// alike.
TProjektRecord DefaultRecord() { return DefaultProjektRecord(6000, 4000, 0x00D0FFFF, 0x00008080); }

const QString kCaption = QStringLiteral("Fehler");

// Adapts the dialog service to the chooser callback that ChooseFileToWrite takes. The reference it
// captures is used only during that call.
auto ChooseWith(DialogService& dialogs) {
  return [&dialogs](const SaveDialogRequest& request, QString& chosen) { return dialogs.ChooseSaveFile(request, chosen); };
}

}  // namespace

CProject::CProject(EntityInterface* pane)
    : ProjectProperties(QStringLiteral("L_Projekt"), DefaultRecord()), Pane(pane) {
  // The model must exist before Reset, because Reset goes on to Init, which empties the model and
  // may load its catalogue.
  Modell = std::make_unique<CModell>(this, &Counter);
  Reset();
}

void CProject::Reset() {
  Rec = DefaultRecord();
  Tree = TTreeLooks();
  Init(QString());
}

CProject::~CProject() {
  // The stored versions are released before the model they belong with.
  FreeVersions();
  Modell.reset();
}

void CProject::FreeVersions() { Versions.clear(); }

void CProject::Init(const QString& defFile) {
  DefFile = defFile;
  resetTexts();

  FileVersion = kFileVersion;
  DBMSName = QStringLiteral("Firebird");
  ConstraintNamePK = QStringLiteral("PK_%TAB_NAME%");
  ConstraintNameFK = QStringLiteral("FK_%TAB_NAME%");
  UniqueName = QStringLiteral("UC_%TAB_NAME%");
  CheckName = QStringLiteral("CC_%TAB_NAME%_%ATTRIB%");
  RelationName = QStringLiteral("%PARENT%_%CHILD%");
  for (QString& order : SQLOrders) order.clear();
  SQLVarianten.clear();
  ScriptStart.clear();
  ScriptEnde.clear();
  Rec.PrimarykeyTyp = 1;

  FileName.clear();
  ScriptFileName.clear();
  NoName = true;
  Modified = false;

  // A new project starts from nothing: no object and no stored version of the last one stays.
  Modell->FreeRelations();
  // Relations are freed before the tables they connect.
  Modell->FreeEntities();
  Modell->FreeGenerators();
  Modell->FreeSequenzen();
  Modell->ResetCatalogue();
  FreeVersions();

  // The catalogue is loaded only when a name is given and a file for it is found, ignoring case.
  // Otherwise DBMSName stays "Firebird" and the catalogue stays empty, as ResetCatalogue left it.
  if (!defFile.isEmpty() && !catalog::ResolveFileNoCase(defFile).isEmpty()) {
    QString dbsName;
    Modell->LoadDefFile(defFile, dbsName);
    DBMSName = dbsName;
  }
}

// ---- file operations of the child window

bool CProject::OpenFile(const QString& fileName) {
  // Nothing of an earlier model or an earlier failed open may mix with what the file holds.
  Reset();
  CatalogueRead = false;
  // Objects read draw their numbers from here until the stored value is set.
  Counter.setValue(0);
  // Modified is cleared whatever the outcome, because the read replaces the whole project.
  const bool read = OpenFileGuarded(FileName, NoName, fileName, [this] { return LoadFromFile(); });
  Modified = false;
  return read;
}

// A project that has a name is written in place and outName stays empty. An unnamed one asks for a
// file, and false means there was no dialog service or the user cancelled.
bool CProject::SaveFile(QString& outName) {
  outName.clear();
  if (!NoName) {
    SaveToFile();
    Modified = false;
    return true;
  }
  DialogService* dialogs = CurrentDialogService();
  SaveDialogRequest request;
  request.title = QStringLiteral("Projekt speichern unter");
  request.defaultExt = QStringLiteral("dbl");
  request.initialDir = DBSDir;
  request.filter = QStringLiteral("Datenbank Modell *.DBL|*.DBL|Alle Dateien *.*|*.*|");
  request.fileName = FileName;
  QString target;
  if (!dialogs || !ChooseFileToWrite(request, ChooseWith(*dialogs), target)) return false;
  SaveUnderName(target);
  outName = FileName;
  return true;
}

bool CProject::SaveAs(QString& outName) {
  outName.clear();
  DialogService* dialogs = CurrentDialogService();
  SaveDialogRequest request;
  request.title = QStringLiteral("Projekt speichern unter");
  request.defaultExt = QStringLiteral("dbl");
  request.initialDir = DBSDir;
  request.filter = QStringLiteral("Logisches DB-Modell *.DBL|*.DBL|Alle Dateien *.*|*.*|");
  request.fileName = FileName;
  request.saveAsOptions = true;
  QString target;
  if (!dialogs || !ChooseFileToWrite(request, ChooseWith(*dialogs), target)) {
    // After a cancel the caller still gets the current name, but only if the project already has
    // one.
    if (!NoName) outName = FileName;
    return false;
  }
  SaveUnderName(target);
  outName = FileName;
  return true;
}

void CProject::SaveUnderName(const QString& name) {
  SaveUnderNameGuarded(FileName, NoName, name, [this] { SaveToFile(); });
  Modified = false;
}

// ---- models

CEntity* CProject::getTEntity(std::int32_t index) const {
  // A bad index is reported by checkIndex and gives nullptr, never reaching the model's list.
  return checkIndex(index, Modell->getEntityCount(), "getTEntity") ? Modell->getEntity(index) : nullptr;
}

// The table is filed without a tree node. The pointer the model returns is used because the model
// now owns the table. The record's fonts 0, 1 and 2 colour the header, the key columns and the
// other columns.
CEntity* CProject::AddEntity(std::unique_ptr<CEntity> filed) {
  CEntity* table = Modell->addCObject(std::move(filed), false);
  markModified();
  table->setBackColor(Rec.EntityBackColor);
  table->setHeaderColor(Rec.Fonts[0].FontColor);
  table->setPKFKColor(Rec.Fonts[1].FontColor);
  table->setAttribColor(Rec.Fonts[2].FontColor);
  table->setLinieColor(Rec.EntityLinieColor);
  return table;
}

CRelation* CProject::AddRelation(std::unique_ptr<CRelation> relation) {
  CRelation* filed = Modell->addCObject(std::move(relation), true);
  markModified();
  return filed;
}

CGenerator* CProject::AddGenerator(std::unique_ptr<CGenerator> generator) {
  CGenerator* filed = Modell->addCObject(std::move(generator), true);
  markModified();
  return filed;
}

CSequenz* CProject::AddSequenz(std::unique_ptr<CSequenz> sequenz) {
  CSequenz* filed = Modell->addCObject(std::move(sequenz), true);
  markModified();
  return filed;
}

QList<CEntity*> CProject::PasteTables(const QStringList& fileNames, std::int32_t zoom) {
  const MessageBatch messages;
  std::vector<std::unique_ptr<CEntity>> pasted;
  pasted.reserve(static_cast<size_t>(fileNames.size()));
  for (const QString& fileName : fileNames) {
    auto table = std::make_unique<CEntity>(QStringLiteral("noname"), true, this, getCounter());
    // The read can overwrite the table's number, so the fresh one from the counter is put back.
    // Without this a pasted table could share its number with the table it was copied from.
    const std::int32_t id = table->getObject_ID();
    ReadPastedEntity(fileName, *table, [](CEntity& t, BinReader& reader) { t.LoadFromPaste(reader); });
    table->setObject_ID(id);
    pasted.push_back(std::move(table));
  }
  const CDataBase_TypListe& catalogue = *getDataBase_TypListe();
  // One PastedNames object serves every pasted table, built from the tables already in the model
  // and the target's maximum name length.
  PastedNames names(getEntityList(), catalogue.getMaxNameLength());
  QList<CEntity*> filed;
  filed.reserve(static_cast<qsizetype>(pasted.size()));
  for (std::unique_ptr<CEntity>& table : pasted) {
    // It may come from a model of another target.
    if (!TakePastedTableNames(catalogue, *table, names)) continue;
    // It comes without its relations, so no relation makes it weak; its own choice stays.
    table->setWeakByRelation(false);
    // Each column gets a new number from the project counter, so no column keeps a number it had
    // in the source model.
    for (std::int32_t i = 0; i < table->getAttribCount(); ++i) table->getAttrib(i)->setObject_ID(getCounter()->getNext());
    // The position is read before the zoom changes, then moved by 50 on each axis, for example
    // from top 100 and left 200 to 150 and 250.
    const std::int32_t top = table->getTop(), left = table->getLeft();
    table->setZoomValue(zoom);
    table->setShownPosition(top + 50, left + 50);
    filed.append(AddEntity(std::move(table)));
  }
  // Only the tables actually filed are returned, in the order of the file names.
  return filed;
}

void CProject::DeleteEntity(CEntity* table) { Modell->DeleteCObject(table, true); }

// Applies the same colour mapping as AddEntity to every table already in the model, for after the
// record's colours changed.
void CProject::UpdateEntityColors() {
  for (CEntity* table : Modell->getEntityList()) {
    table->setBackColor(Rec.EntityBackColor);
    table->setHeaderColor(Rec.Fonts[0].FontColor);
    table->setPKFKColor(Rec.Fonts[1].FontColor);
    table->setAttribColor(Rec.Fonts[2].FontColor);
    table->setLinieColor(Rec.EntityLinieColor);
  }
}

// ---- dialogs

bool CProject::ShowProjectEinst() {
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs || !dialogs->EditProject(*this)) return false;
  markModified();
  return true;
}

bool CProject::ShowDiagrammEinst() {
  DialogService* dialogs = CurrentDialogService();
  // Colour, width and height are edited through the service's diagram dialog. Without a service
  // the result is false.
  return dialogs && editDiagramm([dialogs](TColor& c, std::int32_t& w, std::int32_t& h) { return dialogs->EditDiagramm(c, w, h); });
}

bool CProject::ShowSQL_Orders() {
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs || !dialogs->EditSQLOrders(*this)) return false;
  markModified();
  return true;
}

void CProject::EditEntitiesDialog() {
  if (DialogService* d = CurrentDialogService()) d->EditList(ListDialog::Entities, *this, QStringLiteral("Bearbeiten von Entities"));
}
void CProject::EditRelationsDialog() {
  if (DialogService* d = CurrentDialogService()) d->EditList(ListDialog::Relations, *this, QStringLiteral("Bearbeiten von Relationen"));
}
void CProject::EditDomainsDialog() {
  if (DialogService* d = CurrentDialogService()) d->EditList(ListDialog::Domains, *this, QStringLiteral("Bearbeiten von Domains"));
}
void CProject::EditGeneratorenDialog() {
  if (DialogService* d = CurrentDialogService()) d->EditList(ListDialog::Generatoren, *this, QStringLiteral("Bearbeiten von Generatoren"));
}
void CProject::EditSequenzenDialog() {
  if (DialogService* d = CurrentDialogService()) d->EditList(ListDialog::Sequenzen, *this, QStringLiteral("Bearbeiten von Sequenzen"));
}

// ---- properties

void CProject::setConstraint_Name_PK(const QString& v) { ConstraintNamePK = v; markModified(); }
void CProject::setConstraint_Name_FK(const QString& v) { ConstraintNameFK = v; markModified(); }
void CProject::setUnique_Name(const QString& v) { UniqueName = v; markModified(); }
void CProject::setCheck_Name(const QString& v) { CheckName = v; markModified(); }
void CProject::setRelation_Name(const QString& v) { RelationName = v; markModified(); }
void CProject::setScriptStart(const QString& v) { ScriptStart = v; markModified(); }
void CProject::setScriptEnde(const QString& v) { ScriptEnde = v; markModified(); }
void CProject::setDiagrammWidth(std::int32_t v) { Rec.AreaWidth = v; markModified(); }
void CProject::setDiagrammHeight(std::int32_t v) { Rec.AreaHeight = v; markModified(); }

// Positions 1 to 3 map to SQLOrders[0] to [2], so n = 2 reads SQLOrders[1]. Any other n warns and
// gives an empty text.
QString CProject::getSQL_Orders(std::int32_t n) const {
  if (n < 1 || n > 3) {
    ShowWarningBox(kCaption, QStringLiteral("Fehler in CProjekt, Modul getSQL_Orders: ") + QString::number(n));
    return {};
  }
  return SQLOrders[n - 1];
}

void CProject::setSQL_Orders(std::int32_t n, const QString& text) {
  if (n < 1 || n > 3) {
    ShowWarningBox(kCaption, QStringLiteral("Fehler in CProjekt, Modul setSQL_Orders: ") + QString::number(n));
    return;
  }
  SQLOrders[n - 1] = text;
}

void CProject::setProjektRecord(const TProjektRecord& record) {
  Rec = record;
  // A record carrying Chen notation is switched to crow's foot; any other notation is kept.
  if (Rec.Notation == kNotationChen) Rec.Notation = kNotationCrowsFoot;
}

}  // namespace L
