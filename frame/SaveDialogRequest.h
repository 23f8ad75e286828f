#pragma once
// What a model's save dialog is asked to show; both model kinds fill one.
#include <QString>
#include <functional>

struct SaveDialogRequest {
  QString title;
  QString defaultExt;  // added by the dialog when no extension was typed; the model's extension
  QString initialDir;
  QString filter;      // "text|pattern|text|pattern|"
  QString fileName;    // preset
  // The "Speichern unter" form: path must exist, sizable, help button. The dialog itself never
  // asks before overwriting: the caller asks about the file it will really write.
  bool saveAsOptions = false;
};

// Runs the save dialog (choose) and turns its answer into the file a save will write: the name
// chosen when it has the request's extension in any spelling, else that name with the extension
// appended, so a model is never written under a name that opens as the other kind. When that
// file exists, asks whether to replace it. False when the dialog was cancelled or the answer
// was no.
bool ChooseFileToWrite(const SaveDialogRequest& request,
                       const std::function<bool(const SaveDialogRequest&, QString&)>& choose, QString& fileName);
