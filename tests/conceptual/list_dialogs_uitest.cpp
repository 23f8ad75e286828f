/*
 * GUI tests of the entity, relation and ternary-relation list dialogs against a project of six
 * entities, A to F. The fixture installs a RecordingMessageService that logs messages and answers
 * yes/no questions, and an EditRecorder that stands in for the dialog service, so edit actions
 * only record which property dialog they would open. Each test prepares a dialog from the model,
 * shows it, selects rows, and clicks buttons by object name. It then compares the list texts, the
 * status bar panels, the recorded messages and the project's counts.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dialogs/TFK_DBS_Menue.h"
#include "conceptual/model/K_PaneCommands.h"
#include "platform/RecordingMessageService.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

using Entry = RecordingMessageService::Entry;

// Row texts in list order, so a test can compare the whole contents of a list at once.
QStringList Items(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Collects the text of every QLabel under the status bar named StatusBar1, in findChildren order;
// the relation dialogs name the related entities there.
QStringList Panels(QWidget& w) {
  QStringList out;
  for (QLabel* l : Child<QStatusBar>(w, "StatusBar1")->findChildren<QLabel*>()) out << l->text();
  return out;
}

// Records the property dialogs opened from the lists; the entity dialog renames its entity.
class EditRecorder : public K::DialogService {
 public:
  QStringList opened;
  // Member initializers run before the constructor body, so this captures the service that was
  // installed before this object replaced it; the destructor puts it back for later tests.
  K::DialogService* previous = K::CurrentDialogService();
  EditRecorder() { K::InstallDialogService(this); }
  ~EditRecorder() override { K::InstallDialogService(previous); }
  // The copy carries the prefix "Z_", so a test can see whether the list dialog applied the
  // returned entity and refreshed its row; entity C comes back as Z_C.
  std::unique_ptr<K::CEntity> EditEntity(K::CProject& p, K::CEntity& e, const K::EntityList*, CCounter& c) override {
    opened << "entity " + e.getName();
    auto copy = std::make_unique<K::CEntity>(e.getName(), false, &p, &c);
    copy->Assign(e);
    copy->setName("Z_" + e.getName());
    return copy;
  }
  // The relation hooks only record the relation's name, so a test can count how many dialogs a
  // click or double click opened.
  bool EditRelation(K::CProject&, K::CRelation& r, K::CEntity*, K::CEntity*, CCounter&, bool) override {
    opened << "relation " + r.getName();
    return false;
  }
  bool EditTernaereRelation(K::CProject&, K::CTernaereRelation& r, K::CEntity*, K::CEntity*, K::CEntity*, CCounter&,
                            bool) override {
    opened << "ternary " + r.getName();
    return false;
  }
};

// Counts InsertEntity calls, so the effect of the New button can be checked without a real pane.
class CountingPane : public K::PaneCommands {
 public:
  int inserts = 0;
  void InsertEntity() override { ++inserts; }
};

// The entity members are initialized in declaration order, so every test starts with A to F in
// this order and project.getEntityCount() is 6; dialogs is installed before any of them.
struct KListDialogs : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::RecordingPane pane;
  K::CProject project{&pane};
  EditRecorder dialogs;
  K::CEntity* a = ktest::AddEntity(project, "A");
  K::CEntity* b = ktest::AddEntity(project, "B");
  K::CEntity* c = ktest::AddEntity(project, "C");
  K::CEntity* d = ktest::AddEntity(project, "D");
  K::CEntity* e = ktest::AddEntity(project, "E");
  K::CEntity* f = ktest::AddEntity(project, "F");
  K::CModell& model() { return *project.getModell(); }
};

}  // namespace

// A and B share a binary relation and C, D and E share a ternary one. Each deletion is confirmed
// with yes and must still end in the warning, with all six entities kept; F, which is related to
// nothing, is left out.
TEST_F(KListDialogs, EntityDeleteRefusedForEveryRelatedEntity) {
  ktest::AddRelation(project, "hat", a, b);
  ktest::AddTernary(project, "liefert", c, d, e);
  const QString refused = "Dieses Entity darf nicht gelöscht werden!\r\nEs hat noch Beziehungen";
  for (const char* name : {"A", "B", "C", "D", "E"}) {
    SCOPED_TRACE(name);
    messages.clear();
    // A new dialog in each pass lists the unchanged model and selects the row anew.
    TFK_DBS_Entity_Menue dialog;
    dialog.Prepare(model());
    dialog.show();
    auto* list = Child<QListWidget>(dialog, "List");
    list->setCurrentRow(static_cast<int>(Items(list).indexOf(name)));
    messages.answerYesNo(true);
    Click(dialog, "BnDelete");
    EXPECT_EQ(messages.entries(),
              QList<Entry>({{"yesno", "Entity löschen", QString("Wollen Sie wirklich das Entity \"%1\" löschen?").arg(name)},
                            {"warning", "Hinweis", refused}}));
    EXPECT_EQ(list->count(), 6);
    EXPECT_EQ(project.getEntityCount(), 6);
  }
}

// Row 5 is F, the only entity without relations. Answering no keeps it and answering yes removes
// it. Removing B then leaves no current row, so the third Delete below removes nothing.
TEST_F(KListDialogs, EntityDeleteAfterYesOnlyAndNewCallsThePaneOnce) {
  CountingPane commands;
  TFK_DBS_Entity_Menue dialog;
  dialog.Prepare(model(), &commands);
  dialog.show();
  auto* list = Child<QListWidget>(dialog, "List");
  EXPECT_EQ(Items(list), QStringList({"A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(list->currentRow(), 0);
  // The entity list has no status bar, unlike the relation lists, which show their entities there.
  EXPECT_EQ(dialog.findChild<QStatusBar*>("StatusBar1"), nullptr);

  list->setCurrentRow(5);
  messages.answerYesNo(false);
  Click(dialog, "BnDelete");
  EXPECT_EQ(project.getEntityCount(), 6);
  messages.answerYesNo(true);
  Click(dialog, "BnDelete");
  EXPECT_EQ(Items(list), QStringList({"A", "B", "C", "D", "E"}));
  EXPECT_EQ(project.getEntityCount(), 5);
  list->setCurrentRow(1);
  messages.answerYesNo(true);
  Click(dialog, "BnDelete");
  EXPECT_EQ(Items(list), QStringList({"A", "C", "D", "E"}));
  EXPECT_EQ(list->currentRow(), -1);  // a second Delete cannot hit the neighbour
  Click(dialog, "BnDelete");
  EXPECT_EQ(project.getEntityCount(), 4);
  EXPECT_TRUE(project.isModified());

  // New goes to the pane's InsertEntity exactly once and leaves the list and the dialog's result
  // untouched.
  Click(dialog, "BnNew");
  EXPECT_EQ(commands.inserts, 1);
  EXPECT_EQ(list->count(), 4);  // not refilled
  EXPECT_EQ(dialog.getResult(), -1);
}

// Row 2 is C. EditRecorder renames it to Z_C, and the row stays selected after the list is
// refilled.
TEST_F(KListDialogs, EditReselectsTheSameEntryAfterARename) {
  TFK_DBS_Entity_Menue dialog;
  dialog.Prepare(model());
  dialog.show();
  auto* list = Child<QListWidget>(dialog, "List");
  list->setCurrentRow(2);
  Click(dialog, "BnEdit");
  EXPECT_EQ(dialogs.opened, QStringList({"entity C"}));
  EXPECT_EQ(Items(list), QStringList({"A", "B", "Z_C", "D", "E", "F"}));
  EXPECT_EQ(list->currentRow(), 2);
  // The entity list opens nothing on a double click.
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(dialogs.opened.size(), 1);
}

// With an empty project no row is current, so Edit and Delete open no dialog and ask no question.
TEST_F(KListDialogs, EmptyListsEditAndDeleteNothing) {
  K::CProject empty(&pane);
  TFK_DBS_Relation_Menue dialog;
  dialog.Prepare(*empty.getModell());
  dialog.show();
  EXPECT_EQ(Child<QListWidget>(dialog, "List")->currentRow(), -1);
  Click(dialog, "BnEdit");
  Click(dialog, "BnDelete");
  EXPECT_TRUE(dialogs.opened.isEmpty());
  EXPECT_TRUE(messages.entries().isEmpty());
}

// The relation list shows the parent and child entity names of its current row in the status bar.
// A double click is ignored until the form has been painted once.
TEST_F(KListDialogs, RelationListsNameTheirEntitiesAndEditOnDoubleClickOncePainted) {
  ktest::AddRelation(project, "hat", a, b);
  K::CRelation* lost = ktest::AddRelation(project, "fehlt", a, b);
  // No entity has the number 9999, so the child panel of "fehlt" stays empty, as checked below.
  lost->setChildEntity_ID(9999);
  ktest::AddTernary(project, "liefert", c, d, e);

  TFK_DBS_Relation_Menue relations;
  relations.Prepare(model());
  auto* list = Child<QListWidget>(relations, "List");
  // Prepare alone already fills the panels for row 0, "hat" with A and B, before the dialog is
  // shown.
  EXPECT_EQ(Panels(relations), QStringList({"A", "B"}));
  list->setCurrentRow(1);
  EXPECT_EQ(Panels(relations), QStringList({"A", ""}));
  list->setCurrentRow(0);
  relations.ListDblClick();  // before the first paint
  EXPECT_TRUE(dialogs.opened.isEmpty());
  relations.show();
  relations.grab();  // paints the form
  EXPECT_FALSE(relations.notYetPainted());
  relations.ListDblClick();
  EXPECT_EQ(dialogs.opened, QStringList({"relation hat"}));

  // New in the relation list only warns and adds nothing, so the list still has two rows.
  Click(relations, "BnNew");
  EXPECT_EQ(messages.entries(),
            QList<Entry>({{"warning", "Hinweis",
                           "Noch nicht implementiert\r\nIm Hauptmenü MODELL Eintrag \"Neue Beziehung\""}}));
  EXPECT_EQ(list->count(), 2);

  // The ternary list shows all three participants in its panels. Edit goes to
  // EditTernaereRelation, and a confirmed Delete removes the relation.
  TFK_DBS_TernaerRelation_Menue ternary;
  ternary.Prepare(model());
  ternary.show();
  EXPECT_EQ(Items(Child<QListWidget>(ternary, "List")), QStringList({"liefert"}));
  EXPECT_EQ(Panels(ternary), QStringList({"C", "D", "E"}));
  Click(ternary, "BnEdit");
  EXPECT_EQ(dialogs.opened.last(), "ternary liefert");
  messages.answerYesNo(true);
  Click(ternary, "BnDelete");
  EXPECT_EQ(messages.entries().last(),
            (Entry{"yesno", "Relation löschen", "Wollen Sie wirklich die Beziehung \"liefert\" löschen?"}));
  EXPECT_EQ(project.getTernaereRelationCount(), 0);
}
