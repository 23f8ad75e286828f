// The script command: the model check, a script file name, the script dialog, the script, and
// the script opened in the editor.
#include "catalog/L_DataBase_TypListe.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_ScriptOptions.h"

namespace L {

namespace {

// A name counts as missing when, once trimmed, it is empty or only the extension, so " .sql " is
// no name.
bool NoScriptName(const QString& name) {
  const QString trimmed = name.trimmed();
  return trimmed.isEmpty() || trimmed == QLatin1String(".sql");
}

}  // namespace

void CProject::CreateSQLScript() {
  if (!Modell->CheckModell()) return;
  // Without a script name the default comes from the project file, so a project that was never
  // saved has nothing to build it from.
  if (NoScriptName(ScriptFileName) && FileName.isEmpty()) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Bitte erst das Projekt speichern"));
    return;
  }
  if (NoScriptName(ScriptFileName)) {
    const SplitName parts = SplitFileName(FileName);
    ScriptFileName = parts.dir + parts.name + QStringLiteral(".sql");
    markModified();
  }
  DialogService* dialogs = CurrentDialogService();
  QString fileName = ScriptFileName;
  TScriptOptions options;
  // The dialog edits a copy of the name, so ScriptFileName changes only after the attribute check
  // below passes; with no dialog service, or on cancel, nothing changes.
  if (!dialogs || !dialogs->ChooseScriptOptions(*this, fileName, options)) return;

  for (std::int32_t i = 0; i < Modell->getEntityCount(); ++i) {
    const CEntity* table = Modell->getEntity(i);
    if (options.isSelected(i) && table->getAttribCount() == 0) {
      ShowWarningBox(QStringLiteral("Fehler"), QStringLiteral("Das Entity hat keine Attribute\r\nName: ") + table->getName());
      return;
    }
  }
  // The chosen name is kept, and the project marked modified, even when tables and indexes are
  // both off and nothing is written.
  if (fileName != ScriptFileName) {
    ScriptFileName = fileName;
    markModified();
  }
  if (!options.tables && !options.indexes) return;
  if (!WriteSQLScript(ScriptFileName, options)) return;
  // A result of 32 or below is taken as a failure to open the written script.
  if (ExecuteFile(QStringLiteral("Notepad.exe"), ScriptFileName, QString(), 5) <= 32) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Fehler beim Aufruf des SQL-Scriptes"));
  }
}

}  // namespace L
