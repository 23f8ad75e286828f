#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/Records.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CSequenz.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"

namespace {

class MockPane : public L::EntityInterface {
 public:
  MOCK_METHOD(void, Int_AddCObject, (L::CObject*), (override));
  MOCK_METHOD(void, Int_RenameCObject, (L::CObject*, const QString&, const QString&), (override));
  MOCK_METHOD(void, Int_DeleteCObject, (L::CObject*), (override));
  MOCK_METHOD(void, RepaintDiagram, (), (override));
  MOCK_METHOD(void, setMoving, (bool), (override));
};

// Answers the sequence and generator dialogs; every other dialog counts as cancelled.
class EditDialogs : public L::DialogService {
 public:
  std::function<bool(L::CObject&, bool)> answer;
  std::unique_ptr<L::CEntity> EditEntity(L::CProject&, L::CEntity&, const QList<L::CEntity*>&, CCounter&) override {
    return nullptr;
  }
  bool EditRelation(L::CProject&, L::CRelation&, L::CEntity*, L::CEntity*, CCounter&, bool) override { return false; }
  bool EditProject(L::CProject&) override { return false; }
  bool EditDiagramm(TColor&, std::int32_t&, std::int32_t&) override { return false; }
  bool EditSQLOrders(L::CProject&) override { return false; }
  void EditList(L::ListDialog, L::CProject&, const QString&) override {}
  bool ChooseSaveFile(const L::SaveDialogRequest&, QString&) override { return false; }
  bool EditSequenz(L::CSequenz& s, bool isNew, const L::CDataBase_TypListe&) override { return answer(s, isNew); }
  bool EditGenerator(L::CGenerator& g, bool isNew, const L::CDataBase_TypListe&) override { return answer(g, isNew); }
};

// The two classes share their edit operation; each test runs for both.
template <class T>
class SequenceAndGeneratorEdit : public ::testing::Test {
 protected:
  void SetUp() override { L::InstallDialogService(&dialogs_); }
  void TearDown() override { L::InstallDialogService(nullptr); }
  // Installs a dialog that renames the object to newName (unless empty) and answers ok.
  void dialog(bool ok, const QString& newName, int* calls) {
    dialogs_.answer = [=](L::CObject& object, bool isNew) {
      ++*calls;
      EXPECT_FALSE(isNew);
      if (!newName.isEmpty()) object.setName(newName);
      return ok;
    };
  }
  EditDialogs dialogs_;
  RecordingMessageService messages;
  ::testing::StrictMock<MockPane> pane;
  std::unique_ptr<L::CDataBase_TypListe> catalogue = MakeFullCatalog();
};

using Kinds = ::testing::Types<L::CSequenz, L::CGenerator>;
TYPED_TEST_SUITE(SequenceAndGeneratorEdit, Kinds);

TYPED_TEST(SequenceAndGeneratorEdit, OkMarksModifiedAndRenamesTheNodeOnlyWhenTheNameChanged) {
  struct Case {
    bool ok;
    const char* newName;
    bool modified;
    bool renamed;
  };
  const Case cases[] = {
      {true, "OBJ_NEU", true, true},
      {true, "", true, false},
      {false, "OBJ_NEU", false, false},
  };
  for (const Case& c : cases) {
    L::CProject project(&this->pane);
    project.setModified(false);
    CCounter counter;
    TypeParam object("OBJ_ALT", &project, &counter);
    int calls = 0;
    this->dialog(c.ok, c.newName, &calls);
    if (c.renamed) {
      EXPECT_CALL(this->pane, Int_RenameCObject(&object, QString("OBJ_ALT"), QString(c.newName)));
    }
    object.Edit(*this->catalogue);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(project.isModified(), c.modified) << c.ok << c.newName;
    ::testing::Mock::VerifyAndClearExpectations(&this->pane);
  }
}

TYPED_TEST(SequenceAndGeneratorEdit, WithoutAnInstalledDialogNothingHappens) {
  L::InstallDialogService(nullptr);
  L::CProject project(&this->pane);
  project.setModified(false);
  CCounter counter;
  TypeParam object("OBJ", &project, &counter);
  object.Edit(*this->catalogue);
  object.Edit();
  EXPECT_FALSE(project.isModified());
}

}  // namespace
