#pragma once
// The main window's part in a transfer, for tests that hold the logical project themselves:
// every logical model the transfer asks for receives into that project (the ERM check's own
// only asks it for types).
#include <QString>
#include <memory>
#include <vector>

#include "conceptual/transfer/K_TransferHost.h"
#include "logical/model/L_TransferReceiver.h"

namespace transfer {

class IntoProject : public K::TransferHost {
 public:
  IntoProject(L::CProject& project, const QString& def) : project_(project), def_(def) {
    K::InstallTransferHost(this);
  }
  ~IntoProject() override { K::InstallTransferHost(nullptr); }
  QString SelectTarget() override { return def_; }
  L::TransferTarget* NewLogicalModel(const QString&) override {
    made_.push_back(std::make_unique<L::CTransferReceiver>(project_));
    return made_.back().get();
  }
  void FreeLogicalModel(L::TransferTarget*) override {}

 private:
  L::CProject& project_;
  QString def_;
  std::vector<std::unique_ptr<L::CTransferReceiver>> made_;
};

}  // namespace transfer
