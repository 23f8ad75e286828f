#include "app/ui/K_WindowTransferHost.h"

#include "app/ui/TFMain.h"
#include "logical/diagram/ui/TFMainLogisches.h"

namespace K {

QString WindowTransferHost::SelectTarget() {
  return Main.dialogs.chooseTarget ? Main.dialogs.chooseTarget(&Main) : QString();
}

L::TransferTarget* WindowTransferHost::NewLogicalModel(const QString& defFile) {
  auto* window = dynamic_cast<L::TFMainLogisches*>(Main.getNeuLogischesModell(true, defFile));
  // Its boxes show what the lists say from the first table on.
  if (window) Main.ShowViewOptionIn(window);
  return window;
}

void WindowTransferHost::FreeLogicalModel(L::TransferTarget* model) {
  if (auto* window = dynamic_cast<L::TFMainLogisches*>(model)) window->Discard();
}

}  // namespace K
