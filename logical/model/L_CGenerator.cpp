/*
 * Constructs, edits and serializes a generator. The constructor draws the object number from the
 * counter. Edit runs the installed dialog; after OK it marks the project modified and renames the
 * pane's tree node if the name changed. SaveToFile and LoadFromFile write and read the same field
 * order.
 */
#include "logical/model/L_CGenerator.h"

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_Project.h"

namespace L {

CGenerator::CGenerator(const QString& name, CProject* project, CCounter* counter)
    : CObject(name, kTypGenerator, counter->getNext()),
      ToDo(QStringLiteral("Noch zu erledigen")),
      Project(project),
      Counter(counter) {}

void CGenerator::Edit(const CDataBase_TypListe& catalogue) {
  DialogService* dialogs = CurrentDialogService();
  if (!dialogs) return;
  const QString oldName = getName();
  // A generator without a project keeps whatever the dialog confirmed, but nothing is marked or
  // renamed.
  if (!dialogs->EditGenerator(*this, false, catalogue) || !Project) return;
  Project->setModified(true);
  EntityInterface* pane = Project->getPEntity();
  if (pane && getName() != oldName) pane->Int_RenameCObject(this, oldName, getName());
}

void CGenerator::SaveToFile(BinWriter& file) const {
  // The order must match LoadFromFile: version, name, start value, then the two texts.
  file.writeInt32(kRecordVersion);
  WriteLStr(file, getName());
  file.writeInt32(Start);
  WriteLStr(file, Beschreibung);
  WriteLStr(file, ToDo);
}

void CGenerator::LoadFromFile(BinReader& file) {
  file.readVersion(kRecordVersion, QStringLiteral("Ein Generator"));
  setName(ReadLStr(file));
  Start = file.readInt32();
  Beschreibung = ReadLStr(file);
  ToDo = ReadLStr(file);
}

}  // namespace L
