/*
 * Runs the Edit operation of sequences and generators against a stubbed dialog, once for each type
 * through a typed test suite. The fixture's dialog helper installs the same answer for both object
 * kinds. That answer counts the calls, may rename the object and returns the chosen result. The
 * tests then check the project's modified flag and the calls the pane records.
 */
#include <gtest/gtest.h>

#include "frame/Records.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CSequenz.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "support/RecordingPane.h"
#include "support/TestDialogService.h"

namespace {

// The two classes share their edit operation; each test runs for both.
template <class T>
class SequenceAndGeneratorEdit : public ::testing::Test {
 protected:
  // Answers the sequence and the generator dialog: renames the object to newName (unless empty)
  // and answers ok.
  void dialog(bool ok, const QString& newName, int* calls) {
    // newName and ok are captured by value, so they outlive dialog. calls points into the test's
    // frame and must stay valid until Edit returns.
    auto answer = [=](L::CObject& object, bool isNew) {
      ++*calls;
      EXPECT_FALSE(isNew);
      if (!newName.isEmpty()) object.setName(newName);
      return ok;
    };
    dialogs_.sequenz = [=](L::CSequenz& s, bool isNew, const L::CDataBase_TypListe&) { return answer(s, isNew); };
    dialogs_.generator = [=](L::CGenerator& g, bool isNew, const L::CDataBase_TypListe&) { return answer(g, isNew); };
  }
  TestDialogService dialogs_;
  RecordingMessageService messages;
  RecordingPane pane;
  std::unique_ptr<L::CDataBase_TypListe> catalogue = MakeFullCatalog();
};

using Kinds = ::testing::Types<L::CSequenz, L::CGenerator>;
TYPED_TEST_SUITE(SequenceAndGeneratorEdit, Kinds);

// An OK with a new name marks the project modified and sends one rename with the old and new name
// to the pane. An OK without a new name only marks the project modified. A refused dialog does
// neither.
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
    this->pane.calls.clear();
    L::CProject project(&this->pane);
    project.setModified(false);
    CCounter counter;
    TypeParam object("OBJ_ALT", &project, &counter);
    int calls = 0;
    this->dialog(c.ok, c.newName, &calls);
    object.Edit(*this->catalogue);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(project.isModified(), c.modified) << c.ok << c.newName;
    // The tree hears of a new name only, and of nothing else.
    const QStringList renamed = {QString("rename %1 OBJ_ALT %2").arg(object.getTyp()).arg(c.newName)};
    EXPECT_EQ(this->pane.calls, c.renamed ? renamed : QStringList()) << c.ok << c.newName;
  }
}

// With a null dialog service installed, both Edit overloads, with and without a catalogue, leave
// the project unmodified and the pane without calls.
TYPED_TEST(SequenceAndGeneratorEdit, WithoutAnInstalledDialogNothingHappens) {
  L::InstallDialogService(nullptr);
  L::CProject project(&this->pane);
  project.setModified(false);
  CCounter counter;
  TypeParam object("OBJ", &project, &counter);
  object.Edit(*this->catalogue);
  object.Edit();
  EXPECT_FALSE(project.isModified());
  EXPECT_TRUE(this->pane.calls.isEmpty());
}

}  // namespace
