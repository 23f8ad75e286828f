/*
 * Constructs, edits and serializes a sequence. The constructor draws the object number from the
 * counter and presets the to-do text. Edit runs the installed sequence dialog; after OK it marks
 * the project modified and renames the pane node if the name changed. SaveToFile and LoadFromFile
 * share one field order, version first, with no object number.
 */
#include "logical/model/L_CSequenz.h"

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_Project.h"

namespace L {

CSequenz::CSequenz(const QString& name, CProject* project, CCounter* counter)
    : CObject(name, kTypSequenz, counter->getNext()),
      ToDo(QStringLiteral("Noch zu erledigen")),
      Counter(counter),
      Project(project) {}

void CSequenz::Edit(const CDataBase_TypListe& catalogue) {
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs) return;
  const QString oldName = getName();
  // Without a project, the confirmed edits stay on the object, but nothing is marked or renamed.
  if (!dialogs->EditSequenz(*this, false, catalogue) || !Project) return;
  Project->setModified(true);
  EntityInterface* pane = Project->getPEntity();
  if (pane && getName() != oldName) pane->Int_RenameCObject(this, oldName, getName());
}

void CSequenz::SaveToFile(BinWriter& file) const {
  file.writeInt32(kRecordVersion);
  WriteLStr(file, getName());
  file.writeInt32(Start);
  // Step, limits and the three options follow the start value in this order, which LoadFromFile
  // reads back the same way.
  file.writeInt32(Step);
  file.writeInt32(Min);
  file.writeInt32(Max);
  file.writeBool(Cycle);
  file.writeBool(Cache);
  file.writeBool(Order);
  WriteLStr(file, Beschreibung);
  WriteLStr(file, ToDo);
}

void CSequenz::LoadFromFile(BinReader& file) {
  file.readVersion(kRecordVersion, QStringLiteral("Eine Sequenz"));
  setName(ReadLStr(file));
  Start = file.readInt32();
  Step = file.readInt32();
  Min = file.readInt32();
  Max = file.readInt32();
  Cycle = file.readBool();
  Cache = file.readBool();
  Order = file.readBool();
  Beschreibung = ReadLStr(file);
  ToDo = ReadLStr(file);
}

}  // namespace L
