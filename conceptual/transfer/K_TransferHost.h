#pragma once
// How the ERM check and the transfer reach the main window: the target chooser and new logical
// models. The main window installs a host; with none installed the choice counts as cancelled.
#include <QString>

namespace L {
class TransferTarget;
}

namespace K {

class TransferHost {
 public:
  virtual ~TransferHost() = default;
  // The target chooser: the chosen definition file, or '' when cancelled.
  virtual QString SelectTarget() = 0;
  // A new logical model for that definition (a child window that stays open), or nullptr.
  virtual L::TransferTarget* NewLogicalModel(const QString& defFile) = 0;
  // Frees a logical model made only to learn the target's data types.
  virtual void FreeLogicalModel(L::TransferTarget* model) = 0;
};

// Installs a host (not owned); nullptr returns to none.
void InstallTransferHost(TransferHost* host);
TransferHost* CurrentTransferHost();

}  // namespace K
