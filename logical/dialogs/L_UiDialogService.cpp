#include "logical/dialogs/L_UiDialogService.h"

#include <QApplication>
#include <QFileDialog>

#include "frame/TFDiagrammEinst.h"
#include "logical/dialogs/TFL_GeneratorEinst.h"
#include "logical/dialogs/TFL_SequenzenEinst.h"
#include "logical/model/L_Project.h"
#include "logical/script/TFL_CreateDB.h"
#include "logical/script/TFSQL_Orders.h"
#include "platform/FileFilter.h"

namespace L {

QWidget* UiDialogService::parentWidget() { return QApplication::activeWindow(); }

bool UiDialogService::EditDiagramm(TColor& color, std::int32_t& width, std::int32_t& height) {
  TFDiagrammEinst dialog(parentWidget());
  dialog.Execute(color, width, height);
  if (!dialog.getAccepted()) return false;
  color = dialog.getColor();
  width = dialog.getWidth();
  height = dialog.getHeight();
  return true;
}

bool UiDialogService::ChooseSaveFile(const SaveDialogRequest& request, QString& fileName) {
  QFileDialog dialog(parentWidget(), request.title, request.initialDir, QtFileFilter(request.filter));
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

bool UiDialogService::ChooseScriptOptions(CProject& project, QString& fileName, TScriptOptions& options) {
  TFL_CreateDB dialog(parentWidget());
  dialog.Init(project.getProjektName(), fileName, *project.getModell());
  if (!dialog.getConfirmed()) return false;
  fileName = dialog.getFileName();
  options = dialog.getOptions();
  return true;
}

bool UiDialogService::EditSQLOrders(CProject& project) {
  TFSQL_Orders dialog(parentWidget());
  dialog.Execute(project);
  return dialog.getConfirmed();
}

bool UiDialogService::EditSequenz(CSequenz& sequenz, bool isNew, const CDataBase_TypListe& catalogue) {
  TFL_SequenzenEinst dialog(parentWidget());
  dialog.Execute(sequenz, isNew, catalogue);
  return dialog.getAccepted();
}

bool UiDialogService::EditGenerator(CGenerator& generator, bool isNew, const CDataBase_TypListe& catalogue) {
  TFL_GeneratorEinst dialog(parentWidget());
  dialog.Execute(generator, isNew, catalogue);
  return dialog.getAccepted();
}

}  // namespace L
