#include "conceptual/model/K_CEntity.h"

#include "conceptual/model/K_DialogService.h"
#include "conceptual/model/K_EntityInterface.h"
#include "conceptual/model/K_Project.h"
#include "frame/DiagramZoom.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/ModelNames.h"

namespace K {

namespace {

// A new box stands at 100,100 and is 100 wide and one text line high until it measures itself.
TEntityBox NewBox() {
  TEntityBox box;
  box.Height = 21;
  return box;
}

}  // namespace

CEntity::CEntity(const QString& name, bool withBox, CProject* project, CCounter* counter,
                 CDataBase_TypListe* typListe)
    : CObject(name, kTypEntity, counter->getNext()),
      KurzName(MakeKurzName(name)),
      Box(NewBox()),
      HasBox(withBox),
      Counter(counter),
      Project(project),
      TypListe(typListe ? typListe : (project ? project->getDataBase_TypListe() : nullptr)),
      Attribs(TypListe, counter) {
  if (!withBox && name != QLatin1String("clone")) {
    ShowErrorBox(QStringLiteral("Fehler"),
                 QStringLiteral("Modul CEntity, Modul create\r\nFehler im Parameter, AOwner ist nilName: ") + name);
  }
}

CEntity::~CEntity() {
  if (View) View->Freed();
}

EntityInterface* CEntity::pane() const { return Project ? Project->getPEntity() : nullptr; }

void CEntity::takeGeometryFromBox() {
  Top = Box.Top;
  Left = Box.Left;
  Width = Box.Width;
  Height = Box.Height;
}

void CEntity::Edit() {
  takeGeometryFromBox();
  const QString oldName = getName();
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs || !Project) return;
  std::unique_ptr<CEntity> edited = dialogs->EditEntity(*Project, *this, List, *Counter);
  if (!edited) return;
  Assign(*edited);
  if (getName() != oldName) {
    if (EntityInterface* p = pane()) p->Int_RenameCObject(this, oldName, getName());
  }
  if (View) View->Neuzeichnen();
}

void CEntity::Assign(const CEntity& source) {
  CObject::Assign(source);
  KurzName = source.KurzName;
  WeakEntity = source.WeakEntity;
  WeakByRelation = source.WeakByRelation;
  Beschreibung = source.Beschreibung;
  Attribs.Assign(source.Attribs);
  Top = source.Top;
  Left = source.Left;
  Width = source.Width;
  Height = source.Height;
}

void CEntity::setBoxColors(TColor back, TColor header, TColor key, TColor attrib, TColor linie) {
  Box.BackColor = back;
  Box.HeaderColor = header;
  Box.PKFKColor = key;
  Box.AttribColor = attrib;
  Box.LinieColor = linie;
}

void CEntity::setWeakEntity(bool v) {
  WeakEntity = v;
  if (View) View->setHint();
}

void CEntity::setTop(std::int32_t v) {
  Top = v;
  Box.setStoredTop(v);
  if (View) View->Moved();
}

void CEntity::setLeft(std::int32_t v) {
  Left = v;
  Box.setStoredLeft(v);
  if (View) View->Moved();
}

void CEntity::setShownPosition(std::int32_t top, std::int32_t left) {
  Box.setShownPosition(top, left);
  Top = Box.Top;
  Left = Box.Left;
}

// ---- file

void CEntity::SaveToFile(BinWriter& file) {
  RecordVersion = kRecordVersion;
  takeGeometryFromBox();
  file.writeInt32(RecordVersion);
  file.writeInt32(getObject_ID());
  WriteLStr(file, getName());
  WriteLStr(file, KurzName);
  file.writeBool(WeakEntity);
  file.writeBool(WeakByRelation);
  WriteLStr(file, Beschreibung);
  file.writeInt32(Top);
  file.writeInt32(Left);
  file.writeInt32(Width);
  file.writeInt32(Height);
  Attribs.SaveToFile(file);
  for (int i = 0; i < 3; ++i) file.writeInt32(0);
  WriteEntityBoxRecord(file, Box);
}

void CEntity::LoadFromFile(BinReader& file, bool withListVersion) {
  const std::int32_t v = ReadRecordVersion(file, kRecordVersion);
  setObject_ID(file.readInt32());
  setName(ReadLStr(file));
  KurzName = ReadLStr(file);
  WeakEntity = v >= 2 ? file.readBool() : false;
  WeakByRelation = v >= 4 ? file.readBool() : false;
  Beschreibung = ReadLStr(file);
  Top = file.readInt32();
  Left = file.readInt32();
  Width = file.readInt32();
  Height = file.readInt32();
  Attribs.LoadFromFile(file, withListVersion);
  for (int i = 0; i < 3; ++i) file.readInt32();
  ReadEntityBoxRecord(file, Box);
  Box.showStoredPosition();
  // Until a view measures the box it keeps the stored size, so a re-save writes what was read.
  Box.Width = Width;
  Box.Height = Height;
  takeGeometryFromBox();
  RecordVersion = kRecordVersion;
  if (View) View->setHint();
}

}  // namespace K
