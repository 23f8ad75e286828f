/*
 * Keeps the one installed dialog service in a file-local pointer, which it never owns.
 */
#include "conceptual/model/K_DialogService.h"

namespace K {

namespace {
DialogService* g_dialogs = nullptr;
}

void InstallDialogService(DialogService* service) { g_dialogs = service; }

DialogService* CurrentDialogService() { return g_dialogs; }

}  // namespace K
