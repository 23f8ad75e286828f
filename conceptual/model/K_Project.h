#pragma once
// The conceptual project that one child window edits: project properties, diagram, colours and
// fonts of entities and relations, the notation, the object-tree look, the current model with
// its type list, further models carried by the file, the object counter and the .DBK file.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "conceptual/model/K_Modell.h"
#include "frame/ProjectProperties.h"
#include "frame/Records.h"
#include "frame/SaveDialogRequest.h"

class BinReader;
class BinWriter;

namespace L {
class TransferTarget;
}

namespace K {

class EntityInterface;
class PaneCommands;

class CProject : public ProjectProperties {
 public:
  static constexpr std::int32_t kFileVersion = 6;

  // The pane is the callback target of the model objects; none for headless use.
  explicit CProject(EntityInterface* pane = nullptr);
  ~CProject();
  CProject(const CProject&) = delete;
  CProject& operator=(const CProject&) = delete;

  // A new project: every object and every further model freed, "ERM.def" reloaded; colours,
  // fonts, notation, sizes and the counter keep their values.
  void Init();

  EntityInterface* getPEntity() const { return Pane; }
  void setPEntity(EntityInterface* pane) { Pane = pane; }
  // The pane's insert commands (not owned); none for headless use.
  PaneCommands* getPaneCommands() const { return Commands; }
  void setPaneCommands(PaneCommands* commands) { Commands = commands; }
  CCounter* getCounter() { return &Counter; }

  bool getNoName() const { return NoName; }
  const QString& getFileName() const { return FileName; }
  std::int32_t getFileVersion() const { return FileVersion; }

  // ---- file
  // Reads the file into this fresh project; true when it was read. A file that is missing,
  // refused or fails part-way leaves no file name behind (the failure itself still raises).
  bool OpenFile(const QString& fileName);
  // "Speichern": asks for a name when the project never had one; gives the chosen name after a
  // dialog, else ''.
  QString SaveFile();
  // "Speichern unter": always asks. True when written; outName is the project's file name
  // afterwards: the new one, or after Cancel '' for a project without name and the current one
  // otherwise.
  bool SaveAs(QString& outName);
  // The whole file under the project's file name; write failures raise and leave the old file.
  void SaveToFile();
  // True when read; a missing file or a wrong header is reported and leaves the project alone.
  bool LoadFromFile();
  // Whether the last OpenFile read the project record and the current model's type list, even
  // when it failed after that: what was read can be worked with.
  bool getCatalogueRead() const { return CatalogueRead; }

  // ---- models
  CModell* getModell() const { return Modell.get(); }
  CDataBase_TypListe* getDataBase_TypListe() const { return Modell->getDataBase_TypListe(); }
  std::int32_t getFurtherModelCount() const { return static_cast<std::int32_t>(FurtherModels.size()); }
  CModell* getFurtherModel(std::int32_t index) const { return FurtherModels.at(static_cast<size_t>(index)).get(); }
  // Appends an empty further model (files carry them; no command makes one).
  CModell* addFurtherModel();

  std::int32_t getEntityCount() const { return Modell->getEntityCount(); }
  std::int32_t getRelationCount() const { return Modell->getRelationCount(); }
  std::int32_t getTernaereRelationCount() const { return Modell->getTernaereRelationCount(); }
  // A bad index is reported and gives nullptr.
  CEntity* getTEntity(std::int32_t index) const;
  CRelation* getCRelation(std::int32_t index) const;
  CTernaereRelation* getCTernaereRelation(std::int32_t index) const;
  CEntity* getCEntity_Object_ID(std::int32_t id) const { return Modell->getCEntity_Object_ID(id); }
  const EntityList& getEntityList() const { return Modell->getEntityList(); }
  const RelationList& getRelationList() const { return Modell->getRelationList(); }
  const TernaereRelationList& getTernaereRelationList() const { return Modell->getTernaereRelationList(); }

  // Files an entity without tree node (the pane adds it) and gives its box the project's colours.
  CEntity* AddEntity(std::unique_ptr<CEntity> entity);
  CRelation* AddRelation(std::unique_ptr<CRelation> relation);
  CTernaereRelation* AddTernaereRelation(std::unique_ptr<CTernaereRelation> relation);
  // The entity of a copy file, filed as the paste makes it: a free name, new numbers, without
  // relations and so not weak by one, standing where it was copied, shown at that zoom. The pane
  // shows it.
  CEntity* PasteEntity(const QString& fileName, std::int32_t zoom);
  void DeleteEntity(CEntity* entity) { Modell->DeleteCObject(entity, true); }
  void DeleteRelation(CRelation* relation) { Modell->DeleteCObject(relation, true); }
  void DeleteTernaereRelation(CTernaereRelation* relation) { Modell->DeleteCObject(relation, true); }

  // Every entity box takes the entity colours; every diamond the relation colours.
  void UpdateEntityColors();
  void UpdateRelationColors();

  // ---- target system
  // Checks the current model against a target system the user chooses; the chosen definition
  // file when nothing was found, else '' (also when the choice was cancelled).
  QString ERMCheck();
  // Checks, then hands the current model to a new logical model; the project stays as it is.
  void ERMTransfer();

  // ---- documentation: "Projekt.txt" in the program folder, opened in the editor; and the
  // document of the word processor
  void ExportNachNotepad();
  void ExportNachWinword();

  // ---- dialogs; each true after OK
  bool ShowDiagrammEinst();
  bool ShowProjectEinst();
  void EditEntitiesDialog();
  void EditRelationsDialog();
  void EditTernaereRelationsDialog();

  // ---- properties beyond the shared ones
  TColor getRelationBackColor() const { return Rec.RelationBackColor; }
  void setRelationBackColor(TColor v) { Rec.RelationBackColor = v; }
  TColor getRelationFontColor() const { return Rec.RelationFontColor; }
  void setRelationFontColor(TColor v) { Rec.RelationFontColor = v; }
  const QString& getRelationFontName() const { return Rec.RelationFontName; }
  void setRelationFontName(const QString& v) { Rec.RelationFontName = v; }
  std::int32_t getRelationFontSize() const { return Rec.RelationFontSize; }
  void setRelationFontSize(std::int32_t v) { Rec.RelationFontSize = v; }
  std::int32_t getRelationFontBold() const { return Rec.RelationFontBold; }
  void setRelationFontBold(std::int32_t v) { Rec.RelationFontBold = v; }
  std::int32_t getRelationFontItalic() const { return Rec.RelationFontItalic; }
  void setRelationFontItalic(std::int32_t v) { Rec.RelationFontItalic = v; }
  double getZusatzFaktorY() const { return ZusatzFaktorY; }
  void setZusatzFaktorY(double v) { ZusatzFaktorY = v; }

 private:
  void SaveUnderName(const QString& name);
  // Every object of the current model and every further model.
  void freeModels();
  SaveDialogRequest saveRequest() const;
  void writeProjectRecord(BinWriter& file);
  // Returns the stored counter value.
  std::int32_t readProjectRecord(BinReader& file);
  // Hands the checked model over; the number of relations left out.
  std::int32_t TransferInto(L::TransferTarget* target);

  EntityInterface* Pane;
  PaneCommands* Commands = nullptr;
  bool NoName = true;
  bool CatalogueRead = false;
  QString FileName;
  QString ReservedText;
  double ZusatzFaktorY = 0.2;
  std::int32_t FileVersion = kFileVersion;
  CCounter Counter;
  std::unique_ptr<CModell> Modell;
  std::vector<std::unique_ptr<CModell>> FurtherModels;
};

}  // namespace K
