#pragma once
// The program's transfer host: the main window's target chooser and its logical model windows.
#include "conceptual/transfer/K_TransferHost.h"

class TFMain;

namespace K {

class WindowTransferHost final : public TransferHost {
 public:
  explicit WindowTransferHost(TFMain& main) : Main(main) {}
  QString SelectTarget() override;
  // A new logical window for that definition, left open and active, its boxes shown as the main
  // window's view lists say; nullptr when the definition could not be read (the window is gone
  // after the error box).
  L::TransferTarget* NewLogicalModel(const QString& defFile) override;
  // Closes the window without a question and without a recent-file entry.
  void FreeLogicalModel(L::TransferTarget* model) override;

 private:
  TFMain& Main;
};

}  // namespace K
