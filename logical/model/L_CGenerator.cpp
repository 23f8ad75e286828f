#include "logical/model/L_CGenerator.h"

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_Project.h"

namespace L {

namespace {
CGenerator::Dialog& InstalledDialog() {
  static CGenerator::Dialog dialog;
  return dialog;
}
}  // namespace

void CGenerator::setDialog(Dialog dialog) { InstalledDialog() = std::move(dialog); }

CGenerator::CGenerator(const QString& name, CProject* project, CCounter* counter)
    : CObject(name, kTypGenerator, counter->getNext()),
      ToDo(QStringLiteral("Noch zu erledigen")),
      Project(project),
      Counter(counter) {}

void CGenerator::Edit(const CDataBase_TypListe& catalogue) {
  const Dialog& dialog = InstalledDialog();
  if (!dialog) return;
  const QString oldName = getName();
  if (!dialog(*this, false, catalogue) || !Project) return;
  Project->setModified(true);
  EntityInterface* pane = Project->getPEntity();
  if (pane && getName() != oldName) pane->Int_RenameCObject(this, oldName, getName());
}

void CGenerator::SaveToFile(BinWriter& file) const {
  file.writeInt32(kRecordVersion);
  WriteLStr(file, getName());
  file.writeInt32(Start);
  WriteLStr(file, Beschreibung);
  WriteLStr(file, ToDo);
}

void CGenerator::LoadFromFile(BinReader& file) {
  ReadRecordVersion(file, kRecordVersion);
  setName(ReadLStr(file));
  Start = file.readInt32();
  Beschreibung = ReadLStr(file);
  ToDo = ReadLStr(file);
}

}  // namespace L
