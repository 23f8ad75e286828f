/*
 * Holds the installed dialog service in one global pointer and gives the table dialog a default
 * that returns nothing, which counts as cancelled.
 */
#include "logical/model/L_DialogService.h"

#include "logical/model/L_CEntity.h"

namespace L {

namespace {
DialogService* g_dialogs = nullptr;
}

void InstallDialogService(DialogService* service) { g_dialogs = service; }

DialogService* CurrentDialogService() { return g_dialogs; }

std::unique_ptr<CEntity> DialogService::EditEntity(CProject&, CEntity&, const QList<CEntity*>&, CCounter&) { return {}; }

}  // namespace L
