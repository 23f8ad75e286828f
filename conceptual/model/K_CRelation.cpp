/*
 * Implements the part shared by binary and ternary relations, and the two kinds themselves:
 * construction, the edit dialogs, participant access and the binary file records. Both Edit
 * methods look up their entities through the project and run a dialog. After Cancel they redraw
 * only when the relation gained or lost all its attributes. After OK they rename the tree node and
 * mark the project modified. The position is held twice, in the members Top and Left and in the
 * diamond box, and the setters and afterDiamondRead keep the two in step. Each SaveToFile writes
 * the current record version with the diamond last, and LoadFromFile reads in the same order.
 */
#include "conceptual/model/K_CRelation.h"

#include <algorithm>

#include "conceptual/model/K_DialogService.h"
#include "conceptual/model/K_EntityInterface.h"
#include "conceptual/model/K_Modell.h"
#include "conceptual/model/K_Project.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "platform/IOError.h"

namespace K {

namespace {

CDataBase_TypListe* TypListeOf(CProject* project) { return project ? project->getDataBase_TypListe() : nullptr; }

// The label of a record that has none: the name with its ASCII letters lower-cased.
QString AsciiLower(const QString& s) {
  QString out = s;
  for (QChar& c : out) {
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
  }
  return out;
}

}  // namespace

// ---- shared part

CRelationBase::CRelationBase(const QString& name, std::int32_t typ, bool withBox, CProject* project,
                             CCounter* counter, const char* module, CDataBase_TypListe* typListe)
    : CObject(name, typ, counter->getNext()),
      HasBox(withBox),
      Project(project),
      Counter(counter),
      Attribs(typListe ? typListe : TypListeOf(project), counter) {
  if (!withBox && name != QLatin1String("clone")) {
    // module names the relation class in the message, so one constructor serves both kinds.
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Modul %1, Modul create\r\nFehler im Parameter, AOwner ist nilName: ")
                                               .arg(QLatin1String(module)) +
                                               name);
  }
}

CRelationBase::~CRelationBase() {
  if (View) View->Freed();
}

void CRelationBase::setTop(std::int32_t v) {
  // Both the member and the box's stored value take v before the view is told to move.
  Top = v;
  Box.setStoredTop(v);
  if (View) View->Moved();
}

void CRelationBase::setLeft(std::int32_t v) {
  Left = v;
  Box.setStoredLeft(v);
  if (View) View->Moved();
}

void CRelationBase::setShownPosition(std::int32_t top, std::int32_t left) {
  // The members are copied from the box after it has taken the new position.
  Box.setShownPosition(top, left);
  Top = Box.Top;
  Left = Box.Left;
}

void CRelationBase::writeDiamond(BinWriter& file) const {
  file.writeInt32(static_cast<std::int32_t>(Box.BackColor));
  file.writeInt32(static_cast<std::int32_t>(Box.LinieColor));
  // The fixed 3 fills the slot that readDiamond reads and discards.
  file.writeInt32(3);
  file.writeInt32(static_cast<std::int32_t>(Box.FontColor));
  file.writeInt32(static_cast<std::int32_t>(Box.Color2));
  file.writeInt32(static_cast<std::int32_t>(Box.Color3));
  file.writeInt32(Box.Top);
  file.writeInt32(Box.Left);
}

void CRelationBase::readDiamond(BinReader& file) {
  Box.BackColor = static_cast<TColor>(file.readInt32());
  Box.LinieColor = static_cast<TColor>(file.readInt32());
  file.readInt32();
  Box.FontColor = static_cast<TColor>(file.readInt32());
  Box.Color2 = static_cast<TColor>(file.readInt32());
  Box.Color3 = static_cast<TColor>(file.readInt32());
  Box.Top = file.readInt32();
  Box.Left = file.readInt32();
}

void CRelationBase::afterDiamondRead() {
  // Runs after readDiamond. The box turns the position just read into its shown one, and the
  // members then copy position and size. Width and Height are not in the record, so they take the
  // box's current size, which is 100 by 200 on a new diamond.
  Box.showStoredPosition();
  Top = Box.Top;
  Left = Box.Left;
  Width = Box.Width;
  Height = Box.Height;
  if (View) View->setHint();
}

void CRelationBase::renameNode(const QString& oldName) {
  EntityInterface* pane = Project ? Project->getPEntity() : nullptr;
  // The tree is told only when the name really changed.
  if (pane && getName() != oldName) pane->Int_RenameCObject(this, oldName, getName());
}

void CRelationBase::showConfirmed() {
  if (Project) Project->setModified(true);
  if (!View) return;
  View->setHint();
  // A new label may change the diamond's size, the cardinalities and the corner what the lines
  // show: the diamond measures itself and asks for a layout, wherever the dialog was opened.
  View->Neuzeichnen();
}

void CRelationBase::showKept(bool hadAttribs) {
  // Only a change between none and some attributes redraws. For example, 0 before and 2 after
  // redraws, while 1 before and 3 after does not.
  if (View && (getAttribCount() > 0) != hadAttribs) View->Neuzeichnen();
}

// ---- binary relation

CRelation::CRelation(CProject* project, bool withBox, const QString& name, CCounter* counter,
                     CDataBase_TypListe* typListe)
    : CRelationBase(name, kTypRelation, withBox, project, counter, "CRelation", typListe) {}

void CRelation::Edit() {
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs || !Project) return;
  // Both ends are resolved by number through the project. A number with no entity behind it ends
  // the edit without a message.
  CEntity* parent = Project->getCEntity_Object_ID(ParentEntity_ID);
  CEntity* child = Project->getCEntity_Object_ID(ChildEntity_ID);
  // Without both ends there is nothing the dialog could show.
  if (!parent || !child) return;
  const QString oldName = getName();
  const bool hadAttribs = getAttribCount() > 0;
  if (!dialogs->EditRelation(*Project, *this, parent, child, *Counter, false)) {
    showKept(hadAttribs);
    return;
  }
  // Only the child is passed to UpdateWeakByRelation, before the rename and the redraw.
  Project->getModell()->UpdateWeakByRelation(child);
  renameNode(oldName);
  showConfirmed();
}

void CRelation::SaveToFile(BinWriter& file) {
  // The current version is always written, so an old record is saved in the version 5 layout.
  RecordVersion = kRecordVersion;
  file.writeInt32(RecordVersion);
  file.writeInt32(getObject_ID());
  WriteLStr(file, getName());
  WriteLStr(file, VerbPhrase);
  WriteLStr(file, InversVerbPhrase);
  file.writeInt32(ParentCardinality);
  file.writeInt32(ChildCardinality);
  file.writeInt32(Reserved);
  file.writeBool(WeakRelation);
  file.writeInt32(SelfRelationPos);
  // The two ERM names follow the weak flag and the self-relation position; LoadFromFile relies on
  // exactly this order.
  WriteLStr(file, RelationsnameERM);
  WriteLStr(file, FKRelationsnameERM);
  WriteLStr(file, Beschreibung);
  WriteLStr(file, Labelname);
  file.writeInt32(ParentEntity_ID);
  file.writeInt32(ChildEntity_ID);
  Attribs.SaveToFile(file);
  file.writeInt32(AttribsToChild);
  file.writeInt32(Reserved1);
  file.writeInt32(Reserved2);
  writeDiamond(file);
}

void CRelation::LoadFromFile(BinReader& file, bool withListVersion) {
  const std::int32_t v = ReadRecordVersion(file, kRecordVersion);
  setObject_ID(file.readInt32());
  setName(ReadLStr(file));
  VerbPhrase = ReadLStr(file);
  InversVerbPhrase = ReadLStr(file);
  ParentCardinality = file.readInt32();
  ChildCardinality = file.readInt32();
  Reserved = file.readInt32();
  // Older records lack some fields, which then get defaults. For example, a version 2 record has
  // SelfRelationPos but no weak flag and no label, so WeakRelation is false and Labelname is the
  // lower-cased name. Below version 5, both ERM names derive from the name just read:
  // RelationsnameERM is the name and FKRelationsnameERM is "FK_" plus the name.
  WeakRelation = v >= 3 ? file.readBool() : false;
  SelfRelationPos = v >= 2 ? file.readInt32() : 1;
  RelationsnameERM = v >= 5 ? ReadLStr(file) : getName();
  FKRelationsnameERM = v >= 5 ? ReadLStr(file) : QStringLiteral("FK_") + getName();
  Beschreibung = ReadLStr(file);
  Labelname = v >= 3 ? ReadLStr(file) : AsciiLower(getName());
  ParentEntity_ID = file.readInt32();
  ChildEntity_ID = file.readInt32();
  // Records before version 4 end after the entity numbers: they have no attributes and no diamond,
  // and AttribsToChild is set to 2. The diamond keeps its defaults, and afterDiamondRead is not
  // run.
  if (v >= 4) {
    Attribs.LoadFromFile(file, withListVersion);
    AttribsToChild = file.readInt32();
    Reserved1 = file.readInt32();
    Reserved2 = file.readInt32();
    readDiamond(file);
    afterDiamondRead();
  } else {
    AttribsToChild = 2;
  }
  RecordVersion = kRecordVersion;
}

// ---- ternary relation

CTernaereRelation::CTernaereRelation(CProject* project, bool withBox, const QString& name, std::int32_t participants,
                                     CCounter* counter, CDataBase_TypListe* typListe)
    : CRelationBase(name, kTypTernaereRelation, withBox, project, counter, "CTernaereRelation", typListe),
      Count(participants) {
  // Count keeps the number the caller passed, and the participant slots are initialised whatever
  // that number is.
  InitMultiRelation10(Participants);
}

void CTernaereRelation::Edit() {
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs || !Project) return;
  // Participants are indexed from 1. Only the first three are looked up and passed to the dialog,
  // even when Count is larger.
  CEntity* e1 = Project->getCEntity_Object_ID(Participants[1].Entity_ID);
  CEntity* e2 = Project->getCEntity_Object_ID(Participants[2].Entity_ID);
  CEntity* e3 = Project->getCEntity_Object_ID(Participants[3].Entity_ID);
  if (!e1 || !e2 || !e3) return;
  const QString oldName = getName();
  const bool hadAttribs = getAttribCount() > 0;
  if (!dialogs->EditTernaereRelation(*Project, *this, e1, e2, e3, *Counter, false)) {
    showKept(hadAttribs);
    return;
  }
  renameNode(oldName);
  showConfirmed();
}

bool CTernaereRelation::checkIndex(std::int32_t i, const char* method) const {
  // Only 1 to kMaxParticipants pass; 0 and any larger index show the error box.
  if (i >= 1 && i <= kMaxParticipants) return true;
  ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Falscher Index in Modul K_CTernaereRelation, Methode %1: %2")
                                             .arg(QLatin1String(method))
                                             .arg(i));
  return false;
}

QString CTernaereRelation::getVerbPhrase(std::int32_t i) const {
  return checkIndex(i, "getVerbPhrase") ? Participants[i].VerbPhrase : QString();
}
void CTernaereRelation::setVerbPhrase(std::int32_t i, const QString& v) {
  if (checkIndex(i, "setVerbPhrase")) Participants[i].VerbPhrase = v;
}
std::int32_t CTernaereRelation::getCardinality(std::int32_t i) const {
  return checkIndex(i, "getCardinality") ? Participants[i].Cardinality : 0;
}
void CTernaereRelation::setCardinality(std::int32_t i, std::int32_t v) {
  if (checkIndex(i, "setCardinality")) Participants[i].Cardinality = v;
}
std::int32_t CTernaereRelation::getEntity_ID(std::int32_t i) const {
  return checkIndex(i, "getEntity_ID") ? Participants[i].Entity_ID : 0;
}
void CTernaereRelation::setEntity_ID(std::int32_t i, std::int32_t id) {
  if (checkIndex(i, "setEntity_ID")) Participants[i].Entity_ID = id;
}

bool CTernaereRelation::hasParticipant(std::int32_t id) const {
  // The count is clamped to 3..10. With Count 2, participants 1 to 3 are still searched; with 12,
  // only 1 to 10.
  const std::int32_t n = std::clamp(Count, 3, kMaxParticipants);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (Participants[i].Entity_ID == id) return true;
  }
  return false;
}

void CTernaereRelation::SaveToFile(BinWriter& file) {
  RecordVersion = kRecordVersion;
  file.writeInt32(RecordVersion);
  file.writeInt32(getObject_ID());
  WriteLStr(file, getName());
  // Clamping to 0..10 keeps the loop inside the slots, and the written count matches the entries.
  // For example, Count 12 writes 10 entries.
  const std::int32_t n = std::clamp(Count, 0, kMaxParticipants);
  file.writeInt32(n);
  for (std::int32_t i = 1; i <= n; ++i) {
    file.writeInt32(Participants[i].Entity_ID);
    file.writeInt32(Participants[i].Cardinality);
    WriteLStr(file, Participants[i].VerbPhrase);
  }
  WriteLStr(file, Beschreibung);
  WriteLStr(file, Labelname);
  Attribs.SaveToFile(file);
  file.writeInt32(Reserved1);
  file.writeInt32(Reserved2);
  writeDiamond(file);
}

void CTernaereRelation::LoadFromFile(BinReader& file, bool withListVersion) {
  ReadRecordVersion(file, kRecordVersion);
  setObject_ID(file.readInt32());
  setName(ReadLStr(file));
  const std::int32_t n = file.readInt32();
  // A count outside 0..10 stops the load with IOError code 100 before any participant is read, and
  // Count keeps its old value.
  if (n < 0 || n > kMaxParticipants) throw IOError::Code(100);
  Count = n;
  // Slots above n keep whatever values they held before the load.
  for (std::int32_t i = 1; i <= n; ++i) {
    Participants[i].Entity_ID = file.readInt32();
    Participants[i].Cardinality = file.readInt32();
    Participants[i].VerbPhrase = ReadLStr(file);
  }
  Beschreibung = ReadLStr(file);
  Labelname = ReadLStr(file);
  Attribs.LoadFromFile(file, withListVersion);
  Reserved1 = file.readInt32();
  Reserved2 = file.readInt32();
  readDiamond(file);
  afterDiamondRead();
  RecordVersion = kRecordVersion;
}

}  // namespace K
