#pragma once
// What a model's save dialog is asked to show; both model kinds fill one.
#include <QString>
#include <functional>

struct SaveDialogRequest {
  QString title;
  QString defaultExt;  // added by the dialog when no extension was typed
  QString initialDir;
  QString filter;      // "text|pattern|text|pattern|"
  QString fileName;    // preset
  // The "Speichern unter" form: path must exist, sizable, help button. The dialog itself never
  // asks before overwriting: the caller asks about the file it will really write.
  bool saveAsOptions = false;
};

// Runs the save dialog (choose) and turns its answer into the file a save will write
// (written; none: the name chosen). When that file exists, asks whether to replace it.
// False when the dialog was cancelled or the answer was no.
bool ChooseFileToWrite(const SaveDialogRequest& request,
                       const std::function<bool(const SaveDialogRequest&, QString&)>& choose, QString& fileName,
                       const std::function<QString(const QString&)>& written = {});
