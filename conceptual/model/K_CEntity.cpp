/*
 * Builds, edits, copies and stores one entity of a conceptual model together with the geometry of
 * its box. Edit runs the entity dialog on a working copy and, on OK, copies the result back, tells
 * the pane about a rename and redraws the view. SaveToFile first pulls the current geometry from
 * the box. It then writes the fields in a fixed order that LoadFromFile reads back, filling fields
 * that older record versions lack with defaults.
 */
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
  // Only the height is set here; every other box value keeps the default of TEntityBox.
  box.Height = 21;
  return box;
}

}  // namespace

// counter must not be null, because its next number becomes the object number.
CEntity::CEntity(const QString& name, bool withBox, CProject* project, CCounter* counter,
                 CDataBase_TypListe* typListe)
    : CObject(name, kTypEntity, counter->getNext()),
      EntityBase(MakeKurzName(name), withBox, NewBox()),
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

void CEntity::Edit() {
  // The geometry is taken from the box first, so that the dialog and the later Assign see the
  // current position and size.
  takeGeometryFromBox();
  // The old name is kept so the pane's tree can be told about a rename after OK.
  const QString oldName = getName();
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs || !Project) return;
  std::unique_ptr<CEntity> edited = dialogs->EditEntity(*Project, *this, List, *Counter);
  // Without an edited copy the entity stays as it is and the view is not redrawn.
  if (!edited) return;
  Assign(*edited);
  if (getName() != oldName) {
    if (EntityInterface* p = pane()) p->Int_RenameCObject(this, oldName, getName());
  }
  if (View) View->Neuzeichnen();
}

void CEntity::Assign(const CEntity& source) {
  CObject::Assign(source);
  assignEntity(source);
  Attribs.Assign(source.Attribs);
}

void CEntity::setBoxColors(TColor back, TColor header, TColor key, TColor attrib, TColor linie) {
  Box.BackColor = back;
  Box.HeaderColor = header;
  Box.PKFKColor = key;
  Box.AttribColor = attrib;
  Box.LinieColor = linie;
}

// ---- file

void CEntity::SaveToFile(BinWriter& file) {
  // The current version is always written, whatever version was loaded.
  RecordVersion = kRecordVersion;
  takeGeometryFromBox();
  file.writeInt32(RecordVersion);
  file.writeInt32(getObject_ID());
  WriteLStr(file, getName());
  WriteLStr(file, KurzName);
  file.writeBool(WeakEntity);
  file.writeBool(WeakByRelation);
  WriteLStr(file, Beschreibung);
  writeGeometry(file);
  Attribs.SaveToFile(file);
  writeBoxRecord(file);
}

void CEntity::LoadFromFile(BinReader& file, bool withListVersion) {
  const std::int32_t v = ReadRecordVersion(file, kRecordVersion);
  setObject_ID(file.readInt32());
  setName(ReadLStr(file));
  KurzName = ReadLStr(file);
  // Version 1 records have no weak flag, and versions below 4 have no WeakByRelation; a missing
  // flag becomes false. For example, a version 3 record reads WeakEntity but not WeakByRelation.
  WeakEntity = v >= 2 ? file.readBool() : false;
  WeakByRelation = v >= 4 ? file.readBool() : false;
  Beschreibung = ReadLStr(file);
  readGeometry(file);
  Attribs.LoadFromFile(file, withListVersion);
  readBoxRecord(file);
  RecordVersion = kRecordVersion;
  if (View) View->setHint();
}

}  // namespace K
