/*
 * Each override hands its arguments to the std::function member of the same role when the test has
 * set one, and passes that handler's result back; an unset handler yields false or nullptr, and
 * EditList then does nothing. Copying is deleted because the destructor reinstalls previous_, so a
 * copy would install a second time and restore twice.
 */
#pragma once
// The logical model's dialogs for tests. Installs itself for its lifetime (and puts back the one
// it replaced); every dialog counts as cancelled unless the test gives it an answer. The save
// dialog records what it was asked to show.
#include <functional>
#include <memory>
#include <optional>

#include "logical/model/L_DialogService.h"

class TestDialogService final : public L::DialogService {
 public:
  // previous_ is read before InstallDialogService replaces it, so services nested in a test
  // restore each other in reverse order of construction.
  TestDialogService() : previous_(L::CurrentDialogService()) { L::InstallDialogService(this); }
  ~TestDialogService() override { L::InstallDialogService(previous_); }
  TestDialogService(const TestDialogService&) = delete;
  TestDialogService& operator=(const TestDialogService&) = delete;

  std::function<std::unique_ptr<L::CEntity>(L::CProject&, L::CEntity&, const QList<L::CEntity*>&, CCounter&)> entity;
  std::function<bool(L::CProject&, L::CRelation&, L::CEntity*, L::CEntity*, CCounter&, bool)> relation;
  std::function<bool(L::CProject&)> project;
  std::function<bool(TColor&, std::int32_t&, std::int32_t&)> diagram;
  std::function<bool(L::CProject&)> sqlOrders;
  std::function<bool(L::CProject&, QString&, L::TScriptOptions&)> scriptOptions;
  std::function<void(L::ListDialog, L::CProject&, const QString&)> list;
  // Set it before the dialog is asked for; ChooseSaveFile copies it into fileName and answers
  // true.
  std::optional<QString> saveAnswer;  // the name chosen; nothing: cancelled
  QList<L::SaveDialogRequest> saveRequests;
  std::function<bool(L::CSequenz&, bool, const L::CDataBase_TypListe&)> sequenz;
  std::function<bool(L::CGenerator&, bool, const L::CDataBase_TypListe&)> generator;

  std::unique_ptr<L::CEntity> EditEntity(L::CProject& p, L::CEntity& t, const QList<L::CEntity*>& all,
                                         CCounter& c) override {
    // Returns nullptr when entity is unset; otherwise the handler's object, which may itself be
    // nullptr.
    return entity ? entity(p, t, all, c) : nullptr;
  }
  bool EditRelation(L::CProject& p, L::CRelation& r, L::CEntity* parent, L::CEntity* child, CCounter& c,
                    bool isNew) override {
    // The && means an unset handler is never called and the dialog answers false.
    return relation && relation(p, r, parent, child, c, isNew);
  }
  bool EditProject(L::CProject& p) override { return project && project(p); }
  bool EditDiagramm(TColor& color, std::int32_t& width, std::int32_t& height) override {
    return diagram && diagram(color, width, height);
  }
  bool EditSQLOrders(L::CProject& p) override { return sqlOrders && sqlOrders(p); }
  bool ChooseScriptOptions(L::CProject& p, QString& fileName, L::TScriptOptions& o) override {
    return scriptOptions && scriptOptions(p, fileName, o);
  }
  void EditList(L::ListDialog kind, L::CProject& p, const QString& title) override {
    if (list) list(kind, p, title);
  }
  bool ChooseSaveFile(const L::SaveDialogRequest& request, QString& fileName) override {
    // The request is recorded before the answer is checked, so cancelled dialogs appear in
    // saveRequests too; on cancel fileName is left untouched.
    saveRequests.append(request);
    if (!saveAnswer) return false;
    fileName = *saveAnswer;
    return true;
  }
  bool EditSequenz(L::CSequenz& s, bool isNew, const L::CDataBase_TypListe& c) override {
    return sequenz && sequenz(s, isNew, c);
  }
  bool EditGenerator(L::CGenerator& g, bool isNew, const L::CDataBase_TypListe& c) override {
    return generator && generator(g, isNew, c);
  }

 private:
  L::DialogService* previous_;
};
