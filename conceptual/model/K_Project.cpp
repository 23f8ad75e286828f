/*
 * Runs one conceptual project: a current model plus further models, all drawing numbers from one
 * shared counter, together with the project record and the .DBK file name. The file commands clear
 * the models, reset the counter and read or write through the guarded helpers, which own the
 * FileName and NoName updates. Dialogs are reached only through the installed dialog service. With
 * none installed, each dialog command gives false or an empty name and changes nothing. Adding
 * objects goes through the current model and marks the project modified.
 */
#include "conceptual/model/K_Project.h"

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/model/K_DialogService.h"
#include "frame/Helpers.h"
#include "frame/MessageBatch.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/PasteFile.h"
#include "frame/PastedNames.h"

namespace K {

namespace {

auto ChooseWith(DialogService& dialogs) {
  // The lambda holds the service by reference, so it must not outlive the call it is passed to.
  return [&dialogs](const SaveDialogRequest& request, QString& chosen) { return dialogs.ChooseSaveFile(request, chosen); };
}

}  // namespace

CProject::CProject(EntityInterface* pane)
    : ProjectProperties(QStringLiteral("K_Projekt"), DefaultProjektRecord(3000, 2000, 0x0080FFFF, 0)), Pane(pane) {
  // The current model must exist before Init, because Init frees its objects and reloads its type
  // list.
  Modell = std::make_unique<CModell>(this, &Counter);
  Init();
}

CProject::~CProject() {
  // Further models go first, then the current one.
  FurtherModels.clear();
  Modell.reset();
}

void CProject::Init() {
  resetTexts();
  // Marks the in-memory project as being at the current file version.
  FileVersion = kFileVersion;
  Rec.PrimarykeyTyp = 1;
  Rec.PrimaryNumerik = 38;
  FileName.clear();
  ReservedText.clear();
  NoName = true;
  Modified = false;
  // Nothing of the previous project may stay behind, ternary relations and further models
  // included.
  freeModels();
  // The type list is reloaded only after the old objects are gone.
  Modell->LoadDefFile();
}

void CProject::freeModels() {
  Modell->FreeTernaereRelations();
  Modell->FreeRelations();
  Modell->FreeEntities();
  FurtherModels.clear();
}

// ---- file operations of the child window

bool CProject::OpenFile(const QString& fileName) {
  // Nothing of an earlier model or an earlier failed open may mix with what the file holds.
  freeModels();
  // Cleared before reading, so after a failed open it reports only what this attempt read.
  CatalogueRead = false;
  // Objects read draw their numbers from here until the stored value is set.
  Counter.setValue(0);
  // The guarded helper sets FileName and NoName itself, which is why they are passed in.
  const bool read = OpenFileGuarded(FileName, NoName, fileName, [this] { return LoadFromFile(); });
  // Cleared even when the read failed.
  Modified = false;
  return read;
}

SaveDialogRequest CProject::saveRequest() const {
  SaveDialogRequest request;
  request.title = QStringLiteral("Projekt speichern unter");
  request.defaultExt = QStringLiteral("dbk");
  request.initialDir = DBSDir;
  request.filter = QStringLiteral("Konzeptionelles Modell *.DBK|*.DBK|Alle Dateien *.*|*.*|");
  return request;
}

QString CProject::SaveFile() {
  // A project that already has a name is written without a dialog and gives an empty string, just
  // as a cancelled dialog does.
  if (!NoName) {
    SaveToFile();
    Modified = false;
    return QString();
  }
  SaveDialogRequest request = saveRequest();
  // Proposes the project name with ".DBK" appended.
  request.fileName = Rec.ProjektName + QStringLiteral(".DBK");
  QString target;
  DialogService* dialogs = CurrentDialogService();
  // With no service installed, the result is the same as Cancel.
  if (!dialogs || !ChooseFileToWrite(request, ChooseWith(*dialogs), target)) return QString();
  SaveUnderName(target);
  return FileName;
}

bool CProject::SaveAs(QString& outName) {
  SaveDialogRequest request = saveRequest();
  // Starts from the current file name, which is empty for an unnamed project.
  request.fileName = FileName;
  request.saveAsOptions = true;
  QString target;
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs || !ChooseFileToWrite(request, ChooseWith(*dialogs), target)) {
    // After Cancel, outName repeats the name the project still has.
    outName = NoName ? QString() : FileName;
    return false;
  }
  SaveUnderName(target);
  outName = FileName;
  return true;
}

void CProject::SaveUnderName(const QString& name) {
  // The guarded save updates FileName and NoName.
  SaveUnderNameGuarded(FileName, NoName, name, [this] { SaveToFile(); });
  Modified = false;
}

// ---- models

CModell* CProject::addFurtherModel() {
  // A further model draws its numbers from the project's counter, so numbers stay unique across
  // all models.
  FurtherModels.push_back(std::make_unique<CModell>(this, &Counter));
  return FurtherModels.back().get();
}

CEntity* CProject::getTEntity(std::int32_t index) const {
  return checkIndex(index, Modell->getEntityCount(), "getTEntity") ? Modell->getEntity(index) : nullptr;
}

CRelation* CProject::getCRelation(std::int32_t index) const {
  return checkIndex(index, Modell->getRelationCount(), "getCRelation") ? Modell->getRelationList().at(index) : nullptr;
}

CTernaereRelation* CProject::getCTernaereRelation(std::int32_t index) const {
  return checkIndex(index, Modell->getTernaereRelationCount(), "getCTernaereRelation")
             ? Modell->getTernaereRelationList().at(index)
             : nullptr;
}

CEntity* CProject::AddEntity(std::unique_ptr<CEntity> entity) {
  // Filed without a tree node; the pane adds the node itself.
  auto* added = static_cast<CEntity*>(Modell->addCObject(std::move(entity), false));
  markModified();
  // The colours are applied after filing, taken from the project record: the background, three
  // font colours and the line colour.
  added->setBoxColors(Rec.EntityBackColor, Rec.Fonts[0].FontColor, Rec.Fonts[1].FontColor, Rec.Fonts[2].FontColor,
                      Rec.EntityLinieColor);
  return added;
}

CRelation* CProject::AddRelation(std::unique_ptr<CRelation> relation) {
  // Relations get their tree node right away, unlike entities.
  auto* added = static_cast<CRelation*>(Modell->addCObject(std::move(relation), true));
  markModified();
  return added;
}

CTernaereRelation* CProject::AddTernaereRelation(std::unique_ptr<CTernaereRelation> relation) {
  auto* added = static_cast<CTernaereRelation*>(Modell->addCObject(std::move(relation), true));
  markModified();
  return added;
}

CEntity* CProject::PasteEntity(const QString& fileName, std::int32_t zoom) {
  auto entity = std::make_unique<CEntity>(QStringLiteral("noname"), true, this, getCounter());
  // The number drawn for the new entity is saved here, because reading the copy file overwrites
  // it.
  const std::int32_t id = entity->getObject_ID();
  const MessageBatch messages;
  ReadPastedEntity(fileName, *entity, [](CEntity& e, BinReader& reader) { e.LoadFromFile(reader); });
  entity->setObject_ID(id);
  // PastedNames picks a name not yet used in the current entity list and within the type list's
  // maximum name length.
  entity->setName(PastedNames(getEntityList(), getDataBase_TypListe()->getMaxNameLength()).Take(entity->getName()));
  // It comes without its relations, so no relation makes it weak; its own choice stays.
  entity->setWeakByRelation(false);
  for (std::int32_t i = 0; i < entity->getAttribCount(); ++i) {
    // Each attribute draws a fresh number from the counter, so it cannot clash with the attributes
    // it was copied from.
    entity->getAttrib(i)->setObject_ID(getCounter()->getNext());
  }
  entity->getBox().Zoom = zoom;
  entity->getBox().showStoredPosition();
  return AddEntity(std::move(entity));
}

void CProject::UpdateEntityColors() {
  // Only the current model's entities are recoloured.
  for (CEntity* e : Modell->getEntityList()) {
    e->setBoxColors(Rec.EntityBackColor, Rec.Fonts[0].FontColor, Rec.Fonts[1].FontColor, Rec.Fonts[2].FontColor,
                    Rec.EntityLinieColor);
  }
}

void CProject::UpdateRelationColors() {
  for (CRelation* r : Modell->getRelationList()) {
    r->getBox().BackColor = Rec.RelationBackColor;
    r->getBox().FontColor = Rec.RelationFontColor;
  }
}

// ---- dialogs

bool CProject::ShowDiagrammEinst() {
  DialogService* dialogs = CurrentDialogService();
  // The project itself applies the chosen values only after OK; with no service it gives false.
  return dialogs && editDiagramm([dialogs](TColor& c, std::int32_t& w, std::int32_t& h) { return dialogs->EditDiagramm(c, w, h); });
}

bool CProject::ShowProjectEinst() {
  DialogService* dialogs = CurrentDialogService();
  // The project is marked modified only after OK.
  if (!dialogs || !dialogs->EditProject(*this)) return false;
  markModified();
  return true;
}

void CProject::EditEntitiesDialog() {
  DialogService* d = CurrentDialogService();
  // A list dialog marks the project modified only when it ends with an object chosen.
  if (d && d->EditList(ListDialog::Entities, *this, QStringLiteral("Bearbeiten von Entities"))) markModified();
}
void CProject::EditRelationsDialog() {
  DialogService* d = CurrentDialogService();
  if (d && d->EditList(ListDialog::Relations, *this, QStringLiteral("Bearbeiten von Relationen"))) markModified();
}
void CProject::EditTernaereRelationsDialog() {
  DialogService* d = CurrentDialogService();
  if (d && d->EditList(ListDialog::TernaereRelationen, *this, QStringLiteral("Bearbeiten von Relationen"))) {
    markModified();
  }
}

}  // namespace K
