#pragma once
// The logical project that one child window edits: project properties, name templates, script
// texts, colours and fonts of the diagram, the target system, the current model with its
// catalogue, the stored further models, the object counter and the .DBL file.
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/ProjectProperties.h"
#include "frame/Records.h"
#include "logical/model/L_Modell.h"

class BinReader;
class BinWriter;

namespace L {

class EntityInterface;
class ScriptFile;
struct TScriptOptions;
class PaneCommands;

class CProject : public ProjectProperties {
 public:
  static constexpr std::int32_t kFileVersion = 8;

  // The pane is the callback target of the model objects; none for headless use.
  explicit CProject(EntityInterface* pane = nullptr);
  ~CProject();
  CProject(const CProject&) = delete;
  CProject& operator=(const CProject&) = delete;

  // A new project for the target system of that definition file: every object, every stored
  // version and the catalogue are dropped; diagram, colours, fonts and tree keep their values.
  // Raises IOError for a definition that cannot be read or cannot hold a model.
  void Init(const QString& defFile);

  EntityInterface* getPEntity() const { return Pane; }
  void setPEntity(EntityInterface* pane) { Pane = pane; }
  // The pane's insert commands (not owned); nullptr when none.
  void setPaneCommands(PaneCommands* commands) { Commands = commands; }
  PaneCommands* getPaneCommands() const { return Commands; }
  CCounter* getCounter() { return &Counter; }

  void setModified(bool v) { Modified = v; }
  bool isModified() const { return Modified; }
  bool getNoName() const { return NoName; }
  // A never-saved model's file name is only what its first save proposes (a transfer sets one).
  const QString& getFileName() const { return FileName; }
  void setFileName(const QString& name) { FileName = name; }
  // The file the model was read from or saved to; empty while it was never saved.
  QString getSavedFileName() const { return NoName ? QString() : FileName; }
  const QString& getScriptFileName() const { return ScriptFileName; }
  void setScriptFileName(const QString& name) { ScriptFileName = name; }
  const QString& getDefFile() const { return DefFile; }
  const QString& getDBMSName() const { return DBMSName; }
  std::int32_t getFileVersion() const { return FileVersion; }

  // ---- file
  // Makes this a fresh project, then reads the file into it; true when it was read. A file that is missing,
  // refused or fails part-way leaves no file name behind (the failure itself still raises).
  bool OpenFile(const QString& fileName);
  // "Speichern": asks for a name when the project never had one. True when written; outName
  // is the chosen name after a dialog, else empty.
  bool SaveFile(QString& outName);
  // "Speichern unter": always asks; a name without the extension ".dbl" in any spelling gets it
  // appended. True when written.
  bool SaveAs(QString& outName);
  // The whole file under the project's file name; write failures raise and leave the old file.
  void SaveToFile();
  // True when read; a missing file or a wrong header is reported and leaves the project alone.
  bool LoadFromFile();
  // Whether the last OpenFile read the project record and the current model's catalogue, even
  // when it failed after that: what was read can be worked with.
  bool getCatalogueRead() const { return CatalogueRead; }

  // ---- models
  CModell* getModell() const { return Modell.get(); }
  CDataBase_TypListe* getDataBase_TypListe() const { return Modell->getDataBase_TypListe(); }
  std::int32_t getVersionCount() const { return static_cast<std::int32_t>(Versions.size()); }
  CModell* getVersion(std::int32_t index) const { return Versions.at(index).get(); }
  std::int32_t getEntityCount() const { return Modell->getEntityCount(); }
  const EntityList& getEntityList() const { return Modell->getEntityList(); }
  std::int32_t getRelationCount() const { return Modell->getRelationCount(); }
  const RelationList& getRelationList() const { return Modell->getRelationList(); }
  // A bad index is reported and gives nullptr.
  CEntity* getTEntity(std::int32_t index) const;
  CEntity* getCEntity_Object_ID(std::int32_t id) const { return Modell->getCEntity_Object_ID(id); }
  // The current model's lines routed afresh; the messages to show afterwards.
  QStringList Relayout() { return Modell->Relayout(); }

  // Each files the object into the current model, which owns it from then on, and gives it
  // back. A table gets no tree node and its box takes the project's colours.
  CEntity* AddEntity(std::unique_ptr<CEntity> table);
  CRelation* AddRelation(std::unique_ptr<CRelation> relation);
  CGenerator* AddGenerator(std::unique_ptr<CGenerator> generator);
  CSequenz* AddSequenz(std::unique_ptr<CSequenz> sequenz);
  // The tables of these copy files, filed as the paste makes them: a free name each, new column
  // numbers, without relations and so not weak by one, shown at that zoom 50 pixels below and
  // right of where they were copied. Gives them back in file order, for the pane to show.
  QList<CEntity*> PasteTables(const QStringList& fileNames, std::int32_t zoom);
  void DeleteEntity(CEntity* table);
  // Every table box of the current model takes the project's colours.
  void UpdateEntityColors();

  // The check of the current model.
  bool CheckModell() const;

  // The script command: check, script dialog, script, and the script opened in the editor.
  void CreateSQLScript();
  // The script of the current model into that file; false, after a notice, when its folder
  // does not exist. A failed write raises the I/O error and leaves an earlier file as it was.
  bool WriteSQLScript(const QString& fileName, const TScriptOptions& options);
  // The script's text, for a file of that name.
  void BuildSQLScript(ScriptFile& file, const QString& fileName, const TScriptOptions& options);

  // ---- documentation: "Projekt.txt" in the program folder, opened in the editor; and the
  // document of the word processor
  void ExportNachNotepad();
  void ExportNachWinword();

  // ---- dialogs; each true after OK
  bool ShowProjectEinst();
  bool ShowDiagrammEinst();
  bool ShowSQL_Orders();
  void EditEntitiesDialog();
  void EditRelationsDialog();
  void EditDomainsDialog();
  void EditGeneratorenDialog();
  void EditSequenzenDialog();

  // ---- properties beyond the shared ones; the setters marked so also mark the project modified

  const QString& getConstraint_Name_PK() const { return ConstraintNamePK; }
  void setConstraint_Name_PK(const QString& v);  // modified
  const QString& getConstraint_Name_FK() const { return ConstraintNameFK; }
  void setConstraint_Name_FK(const QString& v);  // modified
  const QString& getUnique_Name() const { return UniqueName; }
  void setUnique_Name(const QString& v);  // modified
  const QString& getCheck_Name() const { return CheckName; }
  void setCheck_Name(const QString& v);  // modified
  const QString& getRelation_Name() const { return RelationName; }
  void setRelation_Name(const QString& v);  // modified
  const QString& getScriptStart() const { return ScriptStart; }
  void setScriptStart(const QString& v);  // modified
  const QString& getScriptEnde() const { return ScriptEnde; }
  void setScriptEnde(const QString& v);  // modified

  void setDiagrammWidth(std::int32_t v);  // modified
  void setDiagrammHeight(std::int32_t v);  // modified
  // Additional statements n = 1 to 3; any other n is reported.
  QString getSQL_Orders(std::int32_t n) const;
  void setSQL_Orders(std::int32_t n, const QString& text);
  const QString& getSQL_Varianten() const { return SQLVarianten; }
  void setSQL_Varianten(const QString& v) { SQLVarianten = v; }

  // The shared property block; a notation of 2 (not drawn here) becomes 1.
  void setProjektRecord(const TProjektRecord& record);

 private:
  // Saves under a new name; a failed save puts the previous name back.
  void SaveUnderName(const QString& name);
  void writeProjectRecord(BinWriter& file);
  // Returns the stored counter value.
  std::int32_t readProjectRecord(BinReader& file);
  void FreeVersions();
  // Everything as a new project has it, the pane aside.
  void Reset();

  EntityInterface* Pane;
  PaneCommands* Commands = nullptr;
  QString DefFile;
  bool NoName = true;
  bool CatalogueRead = false;
  QString FileName;
  QString ScriptFileName;
  QString SQLOrders[3];
  QString SQLVarianten;
  QString DBMSName;
  QString ConstraintNamePK;
  QString ConstraintNameFK;
  QString UniqueName;
  QString CheckName;
  QString RelationName;
  QString ScriptStart;
  QString ScriptEnde;
  std::int32_t FileVersion = kFileVersion;
  CCounter Counter;
  std::unique_ptr<CModell> Modell;
  std::vector<std::unique_ptr<CModell>> Versions;
};

}  // namespace L
