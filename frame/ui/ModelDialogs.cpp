#include "frame/ui/ModelDialogs.h"

#include <QFileDialog>

#include "frame/TFDiagrammEinst.h"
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
  dialog.setDefaultSuffix(request.defaultExt.startsWith(u'.') ? request.defaultExt.mid(1) : request.defaultExt);
  // The save-as form asks before overwriting; the plain save of a new project does not.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.saveAsOptions);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = dialog.selectedFiles().first();
  return true;
}
