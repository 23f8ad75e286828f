/*
 * Runs the modal settings and save dialogs and writes to the caller's out parameters only when a
 * dialog is accepted, so a cancel leaves them untouched.
 */
#include "frame/ui/ModelDialogs.h"

#include <QFileDialog>

#include "frame/ui/TFDiagrammEinst.h"
#include "platform/FileFilter.h"

bool RunDiagrammEinst(QWidget* parent, TColor& color, std::int32_t& width, std::int32_t& height) {
  TFDiagrammEinst dialog(parent);
  dialog.Execute(color, width, height);
  if (!dialog.getAccepted()) return false;
  color = dialog.getColor();
  width = dialog.getWidth();
  height = dialog.getHeight();
  return true;
}

bool RunSaveDialog(QWidget* parent, const SaveDialogRequest& request, QString& fileName) {
  QFileDialog dialog(parent, request.title, request.initialDir, QtFileFilter(request.filter));
  dialog.setObjectName(QStringLiteral("SaveDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // setDefaultSuffix wants no leading dot, e.g. ".xyz" is passed as "xyz".
  dialog.setDefaultSuffix(request.defaultExt.startsWith(u'.') ? request.defaultExt.mid(1) : request.defaultExt);
  // Its own question would name the file typed, not the one a save writes: the caller asks.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  // Acceptance with no selected file counts as a cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = dialog.selectedFiles().first();
  return true;
}
