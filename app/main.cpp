// Entry routine: settings and folders first, the start window once per day of the month, then
// the main window until it closes.
#include <QApplication>

#include "conceptual/diagram/ui/TFMainKonzept.h"
#include "conceptual/dialogs/K_UiDialogService.h"
#include "app/ui/K_WindowTransferHost.h"
#include "app/CommandLine.h"
#include "frame/Helpers.h"
#include "frame/Records.h"
#include "app/StartDay.h"
#include "app/ui/TFMain.h"
#include "app/ui/TFStart.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/dialogs/L_UiDialogService.h"
#include "platform/AtomicFile.h"
#include "platform/FreedMemory.h"
#include "platform/Guard.h"
#include "platform/ui/OdfDocument.h"
#include "platform/ui/QtMessageService.h"
#include "platform/ui/QtTranslations.h"

namespace {

// The model windows of both kinds.
class ModelWindowFactory : public ChildWindowFactory {
 public:
  bool CanCreate(std::int32_t kind) const override {
    return kind == TSubForm::kKonzept || logical_.CanCreate(kind);
  }
  TSubForm* Create(std::int32_t kind) override {
    if (kind == TSubForm::kKonzept) return new K::TFMainKonzept;
    return logical_.Create(kind);
  }

 private:
  L::LogicalWindowFactory logical_;
};

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  KeepFreedMemory();
  QApplication app(argc, argv);  // takes Qt's own options off the command line
  QApplication::setOrganizationName(QStringLiteral("BRAVOLT"));
  QApplication::setApplicationName(QStringLiteral("QUANDREL"));
  InstallQtTranslations(app);
  QtMessageService messages;
  InstallMessageService(&messages);
  L::UiDialogService logicalDialogs;
  L::InstallDialogService(&logicalDialogs);
  K::UiDialogService conceptualDialogs;
  K::InstallDialogService(&conceptualDialogs);
  ModelWindowFactory windows;
  InstallChildWindowFactory(&windows);
  OdfDocumentService documents;
  InstallDocumentService(&documents);

  InitProgDir();
  InitFolderSettings();

  if (StartWindowDue()) {
    bool shown = Guarded([] {
      TFStart start;
      ShowFormModal(start);
    });
    if (shown) Guarded(RememberStartWindowShown);
  }

  // argv, not QApplication::arguments(): that one loses the bytes of a name that is not UTF-8.
  // The application has taken Qt's own options out of it.
  TFMain main(ModelFileParameters(CommandLineArguments(argc, argv)));
  K::WindowTransferHost transfers(main);
  K::InstallTransferHost(&transfers);
  main.show();
  const int result = app.exec();
  K::InstallTransferHost(nullptr);
  return result;
}
