#pragma once
// One table of a logical model: names, weak flags, texts, script fragments, its columns, and
// the data of the box that shows it on the diagram (colours, position, size), which the table
// writes into the model file. A working copy for the dialogs ("clone") has no box.
#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>

#include "frame/EntityBase.h"
#include "frame/ModelNames.h"
#include "frame/OwnerList.h"
#include "logical/diagram/L_Stations.h"
#include "logical/model/L_CObject.h"
#include "platform/Colors.h"

class BinReader;
class BinWriter;
class CCounter;

namespace L {

class CAttrib;
// How many columns of a table carry a check.
struct ColumnFlagCounts {
  std::int32_t checks = 0;
};
class CDataBase_TypListe;
class CEntity;
class CProject;
class EntityInterface;
class IndexNames;
// The model's tables; the model owns them.
using EntityList = OwnerList<CEntity>;
class ScriptFile;
struct InlineConstraints;

class CEntity : public CObject, public EntityBase {
 public:
  static constexpr std::int32_t kRecordVersion = 3;

  // withBox false is meant for the working copy "clone"; any other name is reported. The
  // columns take the given catalogue, by default the project's.
  CEntity(const QString& name, bool withBox, CProject* project, CCounter* counter,
          CDataBase_TypListe* catalogue = nullptr);
  ~CEntity() override;

  // One name for the model object and the entity part.
  const QString& getName() const final { return CObject::getName(); }
  // The table dialog; OK copies the edited working copy into this table.
  void Edit() override;
  // Copies the data of another table; columns become new objects with the source's numbers.
  void Assign(const CEntity& source);

  // ---- box
  // Moves the box to this 100 % position without touching the table's stored position.
  void setBoxPosition(std::int32_t top, std::int32_t left);
  // Each marks the project modified, then stores the colour.
  void setBackColor(TColor c);
  void setHeaderColor(TColor c);
  void setPKFKColor(TColor c);
  void setAttribColor(TColor c);
  void setDatentypColor(TColor c);
  void setLinieColor(TColor c);
  TColor getBackColor() const { return Box.BackColor; }
  TColor getHeaderColor() const { return Box.HeaderColor; }
  TColor getPKFKColor() const { return Box.PKFKColor; }
  TColor getAttribColor() const { return Box.AttribColor; }
  TColor getDatentypColor() const { return Box.DatentypColor; }
  TColor getLinieColor() const { return Box.LinieColor; }
  // All six colours at once, without marking the project modified.
  void setBoxColors(TColor back, TColor header, TColor pkfk, TColor attrib, TColor datentyp, TColor linie);

  // ---- stations: points of the box border where relation lines already end
  void ClearStations() { Stations.clear(); }
  void addStation(std::int64_t x, std::int64_t y) { Stations.add(x, y); }
  // Steps (x, y) by (dx, dy) until it meets no station.
  void getFreeStation(std::int64_t& x, std::int64_t& y, std::int64_t dx, std::int64_t dy) const {
    Stations.getFree(x, y, dx, dy);
  }
  CStations& getStations() { return Stations; }

  void setEntityList(const EntityList* list) { List = list; }
  const EntityList* getEntityList() const { return List; }

  // ---- columns
  std::int32_t getAttribCount() const { return static_cast<std::int32_t>(Attribs.size()); }
  // A bad index shows the error box and gives nullptr.
  CAttrib* getAttrib(std::int32_t index) const;
  // How many columns have a check constraint, and how many a unique one.
  std::int32_t getCheckColumnCount() const { return FlagCounts.checks; }
  CAttrib* findCAttrib_Object_ID(std::int32_t id) const;
  // As findCAttrib_Object_ID, with an error box when none has the number.
  CAttrib* getCAttrib_Object_ID(std::int32_t id) const;
  // Both file the column and give it back.
  CAttrib* addAttrib(std::unique_ptr<CAttrib> attrib);
  CAttrib* insertAttrib(std::int32_t index, std::unique_ptr<CAttrib> attrib);
  // Takes the column out of the list, after asking when ask is set, and hands it over;
  // nothing when the user declined.
  std::unique_ptr<CAttrib> DeleteAttrib(std::int32_t index, bool ask);
  // An index that leaves the list raises the list's index error.
  void moveAttribUp(std::int32_t index);
  void moveAttribDown(std::int32_t index);

  // ---- properties
  const QString& getPKName() const { return PKName; }
  void setPKName(const QString& name) { PKName = name; }
  const QString& getToDo() const { return ToDo; }
  void setToDo(const QString& text) { ToDo = text; }
  const QString& getScriptStart() const { return ScriptStart; }
  void setScriptStart(const QString& text) { ScriptStart = text; }
  const QString& getScriptEnde() const { return ScriptEnde; }
  void setScriptEnde(const QString& text) { ScriptEnde = text; }

  // ---- position: the getters read the box as shown, the table keeps a copy at 100 %
  std::int32_t getTop() const { return Box.ShownTop; }
  std::int32_t getLeft() const { return Box.ShownLeft; }
  std::int32_t getWidth() const { return Box.Width; }
  std::int32_t getHeight() const { return Box.Height; }

  CProject* getProject() const { return Project; }
  CCounter* getCounter() const { return Counter; }
  CDataBase_TypListe* getDataBase_TypListe() const { return TypListe; }

  // ---- file
  std::int32_t getRecordVersion() const { return RecordVersion; }
  void SaveToFile(BinWriter& file) override;
  // keepForeignKeys false drops every foreign-key column (model records of version 1).
  void LoadFromFile(BinReader& file, bool keepForeignKeys);
  // A table record from a copy file: the columns lose their foreign-key links and belong to
  // no relation.
  void LoadFromPaste(BinReader& file);
  // The table's record as a copy file of the clipboard: a scratch file, not synced to the disk.
  void SaveToFileName(const QString& fileName);

  // ---- script statements (logical/script)
  // CREATE TABLE; every foreign-key column gets its NOT NULL flag set. On SQLite the foreign
  // keys and checks of the table come inline.
  void writeEntitySQL(ScriptFile& file, bool sqlite, const QString& prefix, const QString& suffix, bool pkWithName,
                      const InlineConstraints* inlined = nullptr);
  void writeCheckConstraintSQL(ScriptFile& file, const QString& prefix, const QString& suffix) const;
  // The unique index over the key, named by the script's index names; fkIndexes has no effect.
  void writeIndexSQL(ScriptFile& file, const QString& prefix, const QString& suffix, bool pkIndexes,
                     bool fkIndexes, IndexNames& names) const;

  // ---- example tables
  void CreateExample1(std::int32_t number);
  void CreateExample2(std::int32_t number);

  static QString MakeKurzName(const QString& name) { return ::MakeKurzName(name); }

 private:
  void readRecord(BinReader& file, bool paste, bool keepForeignKeys);
  void freeAttribs();
  CAttrib* hold(CAttrib* attrib);
  EntityInterface* pane() const;
  void markModified() const;

  std::int32_t RecordVersion = kRecordVersion;
  OwnerList<CAttrib> Attribs;
  ColumnFlagCounts FlagCounts;
  QString PKName;
  std::uint8_t Reserved = 0;
  QString ToDo;
  QString ScriptStart;
  QString ScriptEnde;
  const EntityList* List = nullptr;
  CCounter* Counter;
  CProject* Project;
  CDataBase_TypListe* TypListe;
  CStations Stations;
};

}  // namespace L
