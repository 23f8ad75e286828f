/*
 * Keeps one foreign-key relation: up to kMaxPairs parent and child column-number pairs in fixed
 * arrays with a live count, plus its properties, its drawn line segments and its file record. Edit
 * finds both tables by number through the project and runs the installed relation dialog. After OK
 * it marks the project modified, renames the pane node, redraws the child and asks for a new
 * layout only when a drawn value changed. Save and load write and read every pair slot, not only
 * the used ones.
 */
#include "logical/model/L_CRelation.h"

#include <tuple>

#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_Project.h"
#include "platform/Codec.h"
#include "platform/IOError.h"

namespace L {

CRelation::CRelation(CProject* project, const QString& name, CCounter* counter)
    : CObject(codec::AnsiUpperCase(name), kTypRelation, counter->getNext()), Project(project), Counter(counter) {}

void CRelation::Edit() {
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs || !Project) return;
  CEntity* parent = Project->getCEntity_Object_ID(ParentEntity_ID);
  CEntity* child = Project->getCEntity_Object_ID(ChildEntity_ID);
  // A relation with a missing end has nothing to edit; the lookup has reported it.
  if (!parent || !child) return;
  const QString oldName = getName();
  // Captures the four values that shape the drawn line, so they can be compared once the dialog
  // closes.
  const auto drawn = [this] { return std::tuple(ParentCardinality, ChildCardinality, WeakRelation, SelfRelationPos); };
  const auto drawnBefore = drawn();
  if (!dialogs->EditRelation(*Project, *this, parent, child, *Counter, false)) return;
  Project->setModified(true);
  EntityInterface* pane = Project->getPEntity();
  if (pane && getName() != oldName) pane->Int_RenameCObject(this, oldName, getName());
  // The child's columns may have changed.
  if (BoxView* view = child->getView()) view->Neuzeichnen();
  // The line's ends, marks and pen follow these; wherever the dialog was opened, the line is
  // routed anew. A relation confirmed as it was keeps its line.
  if (pane && drawn() != drawnBefore) pane->requestLayout();
}

void CRelation::add_Attrib_ID(std::int32_t parentAttribId, std::int32_t childAttribId) {
  // A 101st pair is refused with a message and not stored; the count stays at 100.
  if (PairCount >= kMaxPairs) {
    ShowErrorBox(QStringLiteral("Fehler"),
                 QStringLiteral("Der Index übersteigt das Array in Modul Relation, Methode add_Attrib_ID\r\n"
                                "Maximal sind ") +
                     QString::number(kMaxPairs) + QStringLiteral(" Fremdschlüssel-Attribute erlaubt"));
    return;
  }
  // Pairs are appended at slot PairCount; with 2 pairs held, the new one goes to slot 2 and the
  // count becomes 3.
  ParentAttribs[PairCount] = parentAttribId;
  ChildAttribs[PairCount] = childAttribId;
  ++PairCount;
}

std::int32_t CRelation::getParent_Attrib_ID(std::int32_t index) const {
  if (index < 0 || index >= PairCount) {
    ShowErrorBox(QStringLiteral("Fehler"),
                 QStringLiteral("Der Index übersteigt die Anzahl der Attribute in Modul Relation, Methode "
                                "getParent_Attrib_ID"));
    // For an index outside 0 to PairCount-1 the caller gets 0 after the message.
    return 0;
  }
  return ParentAttribs[index];
}

std::int32_t CRelation::getChild_Attrib_ID(std::int32_t index) const {
  if (index < 0 || index >= PairCount) {
    ShowErrorBox(QStringLiteral("Fehler"),
                 QStringLiteral("Der Index übersteigt die Anzahl der Attribute in Modul Relation, Methode "
                                "getChild_Attrib_ID"));
    return 0;
  }
  return ChildAttribs[index];
}

void CRelation::delete_Attrib_ID(std::int32_t index) {
  // An invalid index is ignored without a message, unlike in the two getters.
  if (index < 0 || index >= PairCount) return;
  // Shifts later pairs down one slot to keep the pairs contiguous. Deleting index 1 of 3 moves
  // slot 2 into slot 1 and leaves a count of 2; the vacated slot keeps its old values.
  for (std::int32_t i = index; i + 1 < PairCount; ++i) {
    ParentAttribs[i] = ParentAttribs[i + 1];
    ChildAttribs[i] = ChildAttribs[i + 1];
  }
  --PairCount;
}

bool CRelation::hasChildAttrib_ID(std::int32_t childAttribId) const {
  // Only the first PairCount slots are searched, so values left beyond the count do not match.
  for (std::int32_t i = 0; i < PairCount; ++i) {
    if (ChildAttribs[i] == childAttribId) return true;
  }
  return false;
}

void CRelation::setFK_Name(const QString& name) { FK_Name = codec::AnsiUpperCase(name); }

void CRelation::SaveToFile(BinWriter& file) {
  // Saving always writes the current version, so a relation read from a version-1 record is
  // written back as version 2, with the weak flag.
  RecordVersion = kRecordVersion;
  file.writeInt32(RecordVersion);
  file.writeInt32(getObject_ID());
  WriteLStr(file, getName());
  WriteLStr(file, FK_Name);
  WriteLStr(file, VerbPhrase);
  WriteLStr(file, InversVerbPhrase);
  file.writeInt32(ParentCardinality);
  file.writeInt32(ChildCardinality);
  file.writeBool(WeakRelation);
  file.writeInt32(SelfRelationPos);
  file.writeInt32(RelationIdentify);
  file.writeInt32(OnDelete);
  file.writeInt32(OnUpdate);
  WriteLStr(file, Beschreibung);
  WriteLStr(file, ToDo);
  file.writeInt32(ParentEntity_ID);
  file.writeInt32(ChildEntity_ID);
  file.writeInt32(PairCount);
  // All kMaxPairs slots are written whatever PairCount is, so the pair block always has the same
  // size.
  for (std::int32_t i = 0; i < kMaxPairs; ++i) {
    file.writeInt32(ParentAttribs[i]);
    file.writeInt32(ChildAttribs[i]);
  }
  file.writeBool(PKTransfer);
}

void CRelation::LoadFromFile(BinReader& file) {
  RecordVersion = file.readVersion(kRecordVersion, QStringLiteral("Eine Relation"));
  setObject_ID(file.readInt32());
  setName(ReadLStr(file));
  FK_Name = ReadLStr(file);
  VerbPhrase = ReadLStr(file);
  InversVerbPhrase = ReadLStr(file);
  ParentCardinality = file.readInt32();
  ChildCardinality = file.readInt32();
  // Version-1 records carry no weak flag; such relations load as not weak.
  WeakRelation = RecordVersion > 1 ? file.readBool() : false;
  SelfRelationPos = file.readInt32();
  RelationIdentify = file.readInt32();
  OnDelete = file.readInt32();
  OnUpdate = file.readInt32();
  Beschreibung = ReadLStr(file);
  ToDo = ReadLStr(file);
  ParentEntity_ID = file.readInt32();
  ChildEntity_ID = file.readInt32();
  const std::int32_t count = file.readInt32();
  // A count the slots cannot hold would make every later pair access run off the arrays.
  if (count < 0 || count > kMaxPairs) throw IOError::Code(100);
  PairCount = count;
  // Reads every slot, including those beyond the count, to mirror SaveToFile.
  for (std::int32_t i = 0; i < kMaxPairs; ++i) {
    ParentAttribs[i] = file.readInt32();
    ChildAttribs[i] = file.readInt32();
  }
  PKTransfer = file.readBool();
}

void CRelation::setSegments(const QList<TRelationGraphicRec>& segments) {
  // An equal list changes nothing, so the change count grows only on a real change of the line.
  if (segments == Segments) return;
  Segments = segments;
  ++SegmentsChanges;
}

}  // namespace L
