#include "logical/model/L_DialogService.h"

namespace L {

namespace {
DialogService* g_dialogs = nullptr;
}

void InstallDialogService(DialogService* service) { g_dialogs = service; }

DialogService* CurrentDialogService() { return g_dialogs; }

}  // namespace L
