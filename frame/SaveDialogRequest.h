#pragma once
// What a model's save dialog is asked to show; both model kinds fill one.
#include <QString>

struct SaveDialogRequest {
  QString title;
  QString defaultExt;  // added by the dialog when no extension was typed
  QString initialDir;
  QString filter;      // "text|pattern|text|pattern|"
  QString fileName;    // preset
  // "Speichern unter": ask before overwriting, path must exist, sizable, help button.
  bool saveAsOptions = false;
};
