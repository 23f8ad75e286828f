#pragma once
// Binary and ternary relations of a conceptual model. Both refer to their entities by number,
// own their attributes and carry the data of the diamond that shows them.
#include <QString>
#include <cstdint>
#include <memory>

#include "conceptual/model/K_CAttribliste.h"
#include "conceptual/model/K_CObject.h"
#include "frame/DiagramZoom.h"
#include "frame/OwnerList.h"
#include "frame/Records.h"
#include "platform/Colors.h"

class BinReader;
class BinWriter;
class CCounter;

namespace K {

class CDataBase_TypListe;
class CProject;
class CRelation;
class CTernaereRelation;
class RelationBoxView;
using RelationList = OwnerList<CRelation>;
using TernaereRelationList = OwnerList<CTernaereRelation>;

// The diamond's own data: its position (stored at 100 % zoom, shown at its zoom), its size as
// shown; the two further colour words are kept only for the file.
struct TDiamondBox : TShownPosition {
  TColor BackColor = 0xF0F0F0;
  TColor LinieColor = 0;
  TColor FontColor = 0xFF0000;
  TColor Color2 = 0;
  TColor Color3 = 0;
  std::int32_t Width = 100;
  std::int32_t Height = 200;
};

// What both relation kinds share: project, counter, description, label, attributes, diamond.
class CRelationBase : public CObject {
 public:
  CRelationBase(const QString& name, std::int32_t typ, bool withBox, CProject* project, CCounter* counter,
                const char* module, CDataBase_TypListe* typListe);
  ~CRelationBase() override;

  const QString& getLabelname() const { return Labelname; }
  void setLabelname(const QString& v) { Labelname = v; }
  const QString& getBeschreibung() const { return Beschreibung; }
  void setBeschreibung(const QString& v) { Beschreibung = v; }
  CAttribliste& getAttribliste() { return Attribs; }
  const CAttribliste& getAttribliste() const { return Attribs; }
  std::int32_t getAttribCount() const { return Attribs.getAttribCount(); }

  bool hasBox() const { return HasBox; }
  void setView(RelationBoxView* view) { View = view; }
  RelationBoxView* getView() const { return View; }
  TDiamondBox& getBox() { return Box; }
  const TDiamondBox& getBox() const { return Box; }
  std::int32_t getTop() const { return Box.Top; }
  std::int32_t getLeft() const { return Box.Left; }
  std::int32_t getWidth() const { return Box.Width; }
  std::int32_t getHeight() const { return Box.Height; }
  // Store a 100 % value and move the diamond there.
  void setTop(std::int32_t v);
  void setLeft(std::int32_t v);
  // A move on screen: the diamond stands there at its zoom, its 100 % position follows.
  void setShownPosition(std::int32_t top, std::int32_t left);
  // Rescales the shown position from the diamond's zoom to this one; the stored position stays.
  void setZoom(std::int32_t percent) { Box.setZoom(percent); }
  // Takes the zoom without moving anything.
  void setZoomValue(std::int32_t percent) { Box.setZoomValue(percent); }
  std::int32_t getZoom() const { return Box.Zoom; }
  void setTopValue(std::int32_t v) { Top = v; }
  void setLeftValue(std::int32_t v) { Left = v; }
  std::int32_t getStoredTop() const { return Top; }
  std::int32_t getStoredLeft() const { return Left; }

  CProject* getProject() const { return Project; }
  CCounter* getCounter() const { return Counter; }

 protected:
  void writeDiamond(BinWriter& file) const;
  // Colours, then Top and Left; the stored count is ignored.
  void readDiamond(BinReader& file);
  void afterDiamondRead();
  // After OK in the dialog: modified, and the diamond and the lines drawn anew.
  void showConfirmed();
  // After Cancel: the attribute commands the dialog carried out stay, so a diamond whose label
  // gained or lost its brackets with them is drawn anew with its lines.
  void showKept(bool hadAttribs);
  // Tells the pane's object tree about a new name.
  void renameNode(const QString& oldName);

  QString Labelname;
  QString Beschreibung;
  std::int32_t Reserved1 = 0;
  std::int32_t Reserved2 = 0;
  std::int32_t Top = -1;
  std::int32_t Left = -1;
  std::int32_t Width = -1;
  std::int32_t Height = -1;
  TDiamondBox Box;
  bool HasBox;
  RelationBoxView* View = nullptr;
  CProject* Project;
  CCounter* Counter;
  CAttribliste Attribs;
};

class CRelation : public CRelationBase {
 public:
  static constexpr std::int32_t kRecordVersion = 5;

  // The attributes take the given type list, by default the project's.
  CRelation(CProject* project, bool withBox, const QString& name, CCounter* counter,
            CDataBase_TypListe* typListe = nullptr);

  // The relation dialog on the parent and child looked up through the project.
  void Edit() override;
  void EditRelation() { Edit(); }

  const QString& getVerbPhrase() const { return VerbPhrase; }
  void setVerbPhrase(const QString& v) { VerbPhrase = v; }
  const QString& getInversVerbPhrase() const { return InversVerbPhrase; }
  void setInversVerbPhrase(const QString& v) { InversVerbPhrase = v; }
  std::int32_t getParentCardinality() const { return ParentCardinality; }
  void setParentCardinality(std::int32_t v) { ParentCardinality = v; }
  std::int32_t getChildCardinality() const { return ChildCardinality; }
  void setChildCardinality(std::int32_t v) { ChildCardinality = v; }
  bool getWeakRelation() const { return WeakRelation; }
  void setWeakRelation(bool v) { WeakRelation = v; }
  std::int32_t getAttribsToChild() const { return AttribsToChild; }
  void setAttribsToChild(std::int32_t v) { AttribsToChild = v; }
  std::int32_t getSelfRelationPos() const { return SelfRelationPos; }
  void setSelfRelationPos(std::int32_t v) { SelfRelationPos = v; }
  const QString& getRelationsnameERM() const { return RelationsnameERM; }
  void setRelationsnameERM(const QString& v) { RelationsnameERM = v; }
  const QString& getFKRelationsnameERM() const { return FKRelationsnameERM; }
  void setFKRelationsnameERM(const QString& v) { FKRelationsnameERM = v; }
  std::int32_t getParentEntity_ID() const { return ParentEntity_ID; }
  void setParentEntity_ID(std::int32_t v) { ParentEntity_ID = v; }
  std::int32_t getChildEntity_ID() const { return ChildEntity_ID; }
  void setChildEntity_ID(std::int32_t v) { ChildEntity_ID = v; }
  void setRelationList(const RelationList* list) { List = list; }
  const RelationList* getRelationList() const { return List; }

  std::int32_t getRecordVersion() const { return RecordVersion; }
  void SaveToFile(BinWriter& file);
  // withListVersion: whether the attribute list carries its own version.
  void LoadFromFile(BinReader& file, bool withListVersion = true);

 private:
  std::int32_t RecordVersion = kRecordVersion;
  const RelationList* List = nullptr;
  QString VerbPhrase;
  QString InversVerbPhrase;
  std::int32_t ParentCardinality = 0;
  std::int32_t ChildCardinality = 3;
  std::int32_t Reserved = 0;
  QString RelationsnameERM;
  QString FKRelationsnameERM;
  std::int32_t ParentEntity_ID = 0;
  std::int32_t ChildEntity_ID = 0;
  bool WeakRelation = false;
  std::int32_t SelfRelationPos = 1;
  std::int32_t AttribsToChild = 2;
};

class CTernaereRelation : public CRelationBase {
 public:
  static constexpr std::int32_t kRecordVersion = 1;
  static constexpr std::int32_t kMaxParticipants = 10;

  CTernaereRelation(CProject* project, bool withBox, const QString& name, std::int32_t participants,
                    CCounter* counter, CDataBase_TypListe* typListe = nullptr);

  // The ternary dialog on the entities of participants 1, 2 and 3.
  void Edit() override;
  void EditTernaereRelation() { Edit(); }

  // Participants i = 1 to 10; any other i is reported and gives a neutral result.
  QString getVerbPhrase(std::int32_t i) const;
  void setVerbPhrase(std::int32_t i, const QString& v);
  std::int32_t getCardinality(std::int32_t i) const;
  void setCardinality(std::int32_t i, std::int32_t v);
  std::int32_t getEntity_ID(std::int32_t i) const;
  void setEntity_ID(std::int32_t i, std::int32_t id);
  std::int32_t getEntityCount() const { return Count; }
  void getMultiRelation(TMultiRelation10& out) const { out = Participants; }
  void setTernaereRelationList(const TernaereRelationList* list) { List = list; }
  // True when entity id is one of the first max(3, count) participants.
  bool hasParticipant(std::int32_t id) const;

  std::int32_t getRecordVersion() const { return RecordVersion; }
  void SaveToFile(BinWriter& file);
  void LoadFromFile(BinReader& file, bool withListVersion = true);

 private:
  bool checkIndex(std::int32_t i, const char* method) const;

  std::int32_t RecordVersion = kRecordVersion;
  const TernaereRelationList* List = nullptr;
  std::int32_t Count;
  TMultiRelation10 Participants;
};

}  // namespace K
