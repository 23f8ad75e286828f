#pragma once
// One foreign-key relation of a logical model: parent and child table by number, up to 100
// pairs of parent and child column numbers, cardinalities, referential actions, names, texts.
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "frame/OwnerList.h"
#include "frame/Records.h"
#include "logical/model/L_CObject.h"

class BinReader;
class BinWriter;
class CCounter;

namespace L {

class CEntity;
class CProject;
class ScriptFile;
class CRelation;
// The model's relations; the model owns them.
using RelationList = OwnerList<CRelation>;

class CRelation : public CObject {
 public:
  static constexpr std::int32_t kRecordVersion = 2;
  // A foreign key has at most this many columns.
  static constexpr std::int32_t kMaxPairs = 100;

  // The name is kept in upper case; the number is the counter's next.
  CRelation(CProject* project, const QString& name, CCounter* counter);

  // The relation dialog on this relation; OK marks the project modified.
  void Edit() override;
  void EditRelation() { Edit(); }

  // ---- column pairs
  void add_Attrib_ID(std::int32_t parentAttribId, std::int32_t childAttribId);
  std::int32_t getAttrib_ID_Count() const { return PairCount; }
  std::int32_t getParent_Attrib_ID(std::int32_t index) const;
  std::int32_t getChild_Attrib_ID(std::int32_t index) const;
  void delete_Attrib_ID(std::int32_t index);
  void clear_Attrib_IDs() { PairCount = 0; }
  // Whether a valid pair names this child column.
  bool hasChildAttrib_ID(std::int32_t childAttribId) const;

  void setRelationList(const RelationList* list) { List = list; }
  const RelationList* getRelationList() const { return List; }

  // ---- properties
  const QString& getFK_Name() const { return FK_Name; }
  void setFK_Name(const QString& name);
  const QString& getVerbPhrase() const { return VerbPhrase; }
  void setVerbPhrase(const QString& text) { VerbPhrase = text; }
  const QString& getInversVerbPhrase() const { return InversVerbPhrase; }
  void setInversVerbPhrase(const QString& text) { InversVerbPhrase = text; }
  std::int32_t getParentCardinality() const { return ParentCardinality; }
  void setParentCardinality(std::int32_t v) { ParentCardinality = v; }
  std::int32_t getChildCardinality() const { return ChildCardinality; }
  void setChildCardinality(std::int32_t v) { ChildCardinality = v; }
  std::int32_t getRelationIdentify() const { return RelationIdentify; }
  void setRelationIdentify(std::int32_t v) { RelationIdentify = v; }
  bool getWeakRelation() const { return WeakRelation; }
  void setWeakRelation(bool v) { WeakRelation = v; }
  std::int32_t getSelfRelationPos() const { return SelfRelationPos; }
  void setSelfRelationPos(std::int32_t v) { SelfRelationPos = v; }
  bool getPKTransfer() const { return PKTransfer; }
  void setPKTransfer(bool v) { PKTransfer = v; }
  std::int32_t getOnDelete() const { return OnDelete; }
  void setOnDelete(std::int32_t v) { OnDelete = v; }
  std::int32_t getOnUpdate() const { return OnUpdate; }
  void setOnUpdate(std::int32_t v) { OnUpdate = v; }
  const QString& getBeschreibung() const { return Beschreibung; }
  void setBeschreibung(const QString& text) { Beschreibung = text; }
  const QString& getToDo() const { return ToDo; }
  void setToDo(const QString& text) { ToDo = text; }
  std::int32_t getParentEntity_ID() const { return ParentEntity_ID; }
  void setParentEntity_ID(std::int32_t id) { ParentEntity_ID = id; }
  std::int32_t getChildEntity_ID() const { return ChildEntity_ID; }
  void setChildEntity_ID(std::int32_t id) { ChildEntity_ID = id; }

  CProject* getProject() const { return Project; }

  // ---- line: the segments of the last layout, in diagram coordinates
  const QList<TRelationGraphicRec>& getSegments() const { return Segments; }
  // Keeps the list; the change count grows only when it differs from the one held.
  void setSegments(const QList<TRelationGraphicRec>& segments);
  std::uint64_t getSegmentsChangeCount() const { return SegmentsChanges; }

  // The foreign-key statement; nothing when no column pair names existing columns.
  void writeSQL(ScriptFile& file, const QString& prefix, const QString& suffix, const CEntity& parent,
                const CEntity& child) const;

  // ---- file
  std::int32_t getRecordVersion() const { return RecordVersion; }
  void SaveToFile(BinWriter& file);
  // All 100 pair slots are kept as read, so the record is written back unchanged.
  void LoadFromFile(BinReader& file);

 private:
  std::int32_t RecordVersion = kRecordVersion;
  const RelationList* List = nullptr;
  QString FK_Name;
  QString VerbPhrase;
  QString InversVerbPhrase;
  std::int32_t ParentCardinality = 0;
  std::int32_t ChildCardinality = 3;
  std::int32_t RelationIdentify = 0;
  bool PKTransfer = false;
  std::int32_t OnDelete = 0;
  std::int32_t OnUpdate = 0;
  QString Beschreibung;
  QString ToDo;
  std::int32_t ParentEntity_ID = 0;
  std::int32_t ChildEntity_ID = 0;
  std::array<std::int32_t, kMaxPairs> ParentAttribs{};
  std::array<std::int32_t, kMaxPairs> ChildAttribs{};
  std::int32_t PairCount = 0;
  CProject* Project;
  CCounter* Counter;
  bool WeakRelation = false;
  std::int32_t SelfRelationPos = 1;
  QList<TRelationGraphicRec> Segments;
  std::uint64_t SegmentsChanges = 0;
};

}  // namespace L
