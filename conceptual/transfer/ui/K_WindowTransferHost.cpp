/*
 * Answers transfer requests through the main window object Main: its target chooser, new logical
 * model windows, and discarding them.
 */
#include "conceptual/transfer/ui/K_WindowTransferHost.h"

#include "frame/TFMain.h"
#include "logical/diagram/TFMainLogisches.h"

namespace K {

QString WindowTransferHost::SelectTarget() {
  // An unset chooser callback gives the empty text, which callers take as cancelled.
  return Main.dialogs.chooseTarget ? Main.dialogs.chooseTarget(&Main) : QString();
}

L::TransferTarget* WindowTransferHost::NewLogicalModel(const QString& defFile) {
  return dynamic_cast<L::TFMainLogisches*>(Main.getNeuLogischesModell(true, defFile));
}

void WindowTransferHost::FreeLogicalModel(L::TransferTarget* model) {
  if (auto* window = dynamic_cast<L::TFMainLogisches*>(model)) window->Discard();
}

}  // namespace K
