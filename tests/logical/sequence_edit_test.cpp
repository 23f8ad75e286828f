#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/Records.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CSequenz.h"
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

// The two classes share their edit operation; each test runs for both.
template <class T>
class SequenceAndGeneratorEdit : public ::testing::Test {
 protected:
  void TearDown() override { T::setDialog(nullptr); }
  // Installs a dialog that renames the object to newName (unless empty) and answers ok.
  void dialog(bool ok, const QString& newName, int* calls) {
    T::setDialog([=](T& object, bool isNew, const L::CDataBase_TypListe&) {
      ++*calls;
      EXPECT_FALSE(isNew);
      if (!newName.isEmpty()) object.setName(newName);
      return ok;
    });
  }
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
  L::CProject project(&this->pane);
  project.setModified(false);
  CCounter counter;
  TypeParam object("OBJ", &project, &counter);
  object.Edit(*this->catalogue);
  object.Edit();
  EXPECT_FALSE(project.isModified());
}

}  // namespace
