/*
 * Drives the five list dialogs that L::UiDialogService::MakeList builds, through their Qt widgets.
 * Prepare fills each dialog's list from the model and hands it the FakeCommands that New runs;
 * edits come from callbacks the fixture sets on TestDialogService, which record into edits, and
 * questions and warnings go to RecordingMessageService, whose yes/no answer a test sets before
 * clicking. kMembers holds what differs per kind, so most tests loop over it and skip domains, of
 * which the model holds none. The pane records calls such as the delete one test reads.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "logical/dialogs/L_UiDialogService.h"
#include "logical/dialogs/TFL_DBS_Menue.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_CSequenz.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_PaneCommands.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/RecordingPane.h"
#include "support/TestDialogService.h"

namespace {

using Entry = RecordingMessageService::Entry;
using L::ListDialog;

// The pane's insert commands: each files one object of its kind named NEU and records the call.
class FakeCommands final : public L::PaneCommands {
 public:
  explicit FakeCommands(L::CProject& p) : project(p) {}
  L::CProject& project;
  QStringList calls;
  void InsertEntity() override {
    calls << "entity";
    project.getModell()->addCObject(std::make_unique<L::CEntity>("NEU", true, &project, project.getCounter()), false);
  }
  void InsertRelation() override {
    calls << "relation";
    project.getModell()->addCObject(std::make_unique<L::CRelation>(&project, "NEU", project.getCounter()), false);
  }
  // Domains are only recorded, never filed, so the domain list stays empty after New.
  void InsertDomain() override { calls << "domain"; }
  void InsertGenerator() override {
    calls << "generator";
    project.getModell()->addCObject(std::make_unique<L::CGenerator>("NEU", &project, project.getCounter()), false);
  }
  void InsertSequenz() override {
    calls << "sequenz";
    project.getModell()->addCObject(std::make_unique<L::CSequenz>("NEU", &project, project.getCounter()), false);
  }
};

// What differs per list kind: object name, window title, New caption, the start of the delete
// question and its caption, the command New must run, and whether a double-click opens the edit
// dialog.
struct Member {
  ListDialog kind;
  const char* objectName;
  const char* caption;
  const char* newCaption;
  const char* question;
  const char* deleteCaption;
  const char* command;
  bool doubleClickEdits;
};

const Member kMembers[] = {
    {ListDialog::Entities, "FL_DBS_Entity_Menue", "Anzeige aller Entities", "&Neues Entity",
     "Wollen Sie wirklich das Entity", "Entity löschen", "entity", false},
    {ListDialog::Relations, "FL_DBS_Relation_Menue", "Anzeige aller Beziehungen", "&Neue Relation",
     "Wollen Sie wirklich die Beziehung", "Relation löschen", "relation", true},
    {ListDialog::Domains, "FL_DBS_Domain_Menue", "Anzeige aller Domains", "&Neue Domain",
     "Wollen Sie wirklich die Domain", "Domain löschen", "domain", true},
    {ListDialog::Generatoren, "FL_DBS_Generator_Menue", "Anzeige aller Generatoren", "&Neuer Generator",
     "Wollen Sie wirklich den Generator", "Generator löschen", "generator", true},
    {ListDialog::Sequenzen, "FL_DBS_Sequenz_Menue", "Anzeige aller Sequenzen", "&Neue Sequenz",
     "Wollen Sie wirklich die Sequenz", "Sequenz löschen", "sequenz", true},
};

struct ListDialogs : ::testing::Test {
  RecordingMessageService messages;
  RecordingPane pane;
  TestDialogService dialogs;
  // Members start in declaration order, so project is built with the pane before model and
  // commands take references to it.
  L::CProject project{&pane};
  L::CModell& model = *project.getModell();
  FakeCommands commands{project};
  QStringList edits;  // "kind name" of every edit dialog opened

  // Full catalogue plus edit callbacks: each records "kind name"; the generator callback also
  // appends _X and reports true, the others change nothing and report false or no new table.
  ListDialogs() {
    *project.getDataBase_TypListe() = *MakeFullCatalog();
    dialogs.entity = [this](L::CProject&, L::CEntity& t, const QList<L::CEntity*>&, CCounter&) {
      edits << "table " + t.getName();
      return std::unique_ptr<L::CEntity>();
    };
    dialogs.relation = [this](L::CProject&, L::CRelation& r, L::CEntity*, L::CEntity*, CCounter&, bool) {
      edits << "relation " + r.getName();
      return false;
    };
    dialogs.generator = [this](L::CGenerator& g, bool, const L::CDataBase_TypListe&) {
      edits << "generator " + g.getName();
      g.setName(g.getName() + "_X");
      return true;
    };
    dialogs.sequenz = [this](L::CSequenz& s, bool, const L::CDataBase_TypListe&) {
      edits << "sequenz " + s.getName();
      return false;
    };
  }

  L::CEntity* table(const QString& name) {
    return model.addCObject(std::make_unique<L::CEntity>(name, true, &project, project.getCounter()), false);
  }
  L::CRelation* relation(const QString& name, std::int32_t parent, std::int32_t child) {
    auto* r = model.addCObject(std::make_unique<L::CRelation>(&project, name, project.getCounter()), false);
    r->setParentEntity_ID(parent);
    r->setChildEntity_ID(child);
    return r;
  }
  // Three objects A, B, C of every kind but domains (the model holds none).
  void fill() {
    L::CEntity* a = table("A");
    L::CEntity* b = table("B");
    table("C");
    // Relation A goes from table A to B, B back from B to A and C from A to itself, so tables A
    // and B have relations and C has none.
    relation("A", a->getObject_ID(), b->getObject_ID());
    relation("B", b->getObject_ID(), a->getObject_ID());
    relation("C", a->getObject_ID(), a->getObject_ID());
    for (const char* n : {"A", "B", "C"}) {
      model.addCObject(std::make_unique<L::CGenerator>(n, &project, project.getCounter()), false);
      model.addCObject(std::make_unique<L::CSequenz>(n, &project, project.getCounter()), false);
    }
  }
  static QStringList items(QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
  }
};

// Widgets are found by object name: the list is "List", the buttons BnNew, BnEdit, BnDelete and
// BnAbbruch.
QListWidget* ListOf(QWidget& w) { return w.findChild<QListWidget*>("List"); }
void Click(QWidget& w, const char* name) {
  QTest::mouseClick(w.findChild<QPushButton*>(name), Qt::LeftButton);
}

}  // namespace

TEST_F(ListDialogs, EveryMemberShowsItsCaptionsAndTheObjectsInModelOrder) {
  fill();
  for (const Member& m : kMembers) {
    auto dialog = L::UiDialogService::MakeList(m.kind);
    EXPECT_EQ(dialog->objectName(), QString::fromUtf8(m.objectName));
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(m.caption));
    EXPECT_EQ(dialog->findChild<QPushButton*>("BnNew")->text(), QString::fromUtf8(m.newCaption));
    EXPECT_EQ(dialog->findChild<QPushButton*>("BnAbbruch")->text(), QStringLiteral("Ende"));
    EXPECT_TRUE(dialog->findChild<QPushButton*>("BnEdit")->isDefault());
    dialog->Prepare(model, &commands);
    EXPECT_EQ(dialog->getResult(), -1);
    const QStringList expected = m.kind == ListDialog::Domains ? QStringList() : QStringList{"A", "B", "C"};
    EXPECT_EQ(items(ListOf(*dialog)), expected) << m.objectName;
    // A filled list starts on its first row; an empty one, as for domains, has no current row, -1.
    EXPECT_EQ(ListOf(*dialog)->currentRow(), expected.isEmpty() ? -1 : 0);
    // Only the relation list has a status bar.
    EXPECT_EQ(dialog->findChild<QStatusBar*>() != nullptr, m.kind == ListDialog::Relations);
  }
}

TEST_F(ListDialogs, NewRunsThePanesCommandAndSelectsTheLastEntry) {
  fill();
  for (const Member& m : kMembers) {
    commands.calls.clear();
    auto dialog = L::UiDialogService::MakeList(m.kind);
    dialog->Prepare(model, &commands);
    Click(*dialog, "BnNew");
    EXPECT_EQ(commands.calls, QStringList{m.command});
    if (m.kind == ListDialog::Domains) continue;
    // The list is refilled with NEU appended after A, B and C and selected at index 3.
    EXPECT_EQ(items(ListOf(*dialog)).last(), QStringLiteral("NEU")) << m.objectName;
    EXPECT_EQ(ListOf(*dialog)->currentRow(), 3);
  }
}

TEST_F(ListDialogs, EditOpensTheSelectedObjectsDialogAndReselectsItsPosition) {
  fill();
  for (const Member& m : kMembers) {
    if (m.kind == ListDialog::Domains) continue;
    edits.clear();
    auto dialog = L::UiDialogService::MakeList(m.kind);
    dialog->Prepare(model, &commands);
    // Row 1 is B in every list, so each edit callback must have recorded a name ending in B.
    ListOf(*dialog)->setCurrentRow(1);
    Click(*dialog, "BnEdit");
    ASSERT_EQ(edits.size(), 1) << m.objectName;
    EXPECT_TRUE(edits[0].endsWith(" B")) << edits[0].toStdString();
    // The selection comes back to row 1 after the edit.
    EXPECT_EQ(ListOf(*dialog)->currentRow(), 1);
  }
  // The generator dialog renamed its object: the refilled list shows the new name.
  auto dialog = L::UiDialogService::MakeList(ListDialog::Generatoren);
  dialog->Prepare(model, &commands);
  EXPECT_EQ(items(ListOf(*dialog)), QStringList({"A", "B_X", "C"}));
}

TEST_F(ListDialogs, DeleteAsksAndRemovesOnYesOnly) {
  for (const Member& m : kMembers) {
    if (m.kind == ListDialog::Domains) continue;
    table("T");  // a table without relations, so the table list may delete it
    // One T of every kind each round, so each list holds only its own kind's T; the Free calls
    // below empty the model for the next round.
    model.addCObject(std::make_unique<L::CRelation>(&project, "T", project.getCounter()), false);
    model.addCObject(std::make_unique<L::CGenerator>("T", &project, project.getCounter()), false);
    model.addCObject(std::make_unique<L::CSequenz>("T", &project, project.getCounter()), false);
    auto dialog = L::UiDialogService::MakeList(m.kind);
    dialog->Prepare(model, &commands);
    ASSERT_EQ(ListOf(*dialog)->count(), 1);
    messages.clear();
    const Entry question{"yesno", QString::fromUtf8(m.deleteCaption),
                         QString::fromUtf8(m.question) + QStringLiteral(" \"T\" löschen?")};
    // On No the question is asked once and the object stays.
    messages.answerYesNo(false);
    Click(*dialog, "BnDelete");
    EXPECT_EQ(messages.entries(), QList<Entry>{question});
    EXPECT_EQ(ListOf(*dialog)->count(), 1);
    messages.answerYesNo(true);
    Click(*dialog, "BnDelete");
    EXPECT_EQ(ListOf(*dialog)->count(), 0) << m.objectName;
    // The pane is told "delete <kind> T", the kind being 1 for tables, 2 for relations, 4 for
    // generators and 5 for sequences.
    EXPECT_TRUE(pane.calls.contains(QStringLiteral("delete %1 T").arg(m.kind == ListDialog::Entities ? 1 : m.kind == ListDialog::Relations ? 2 : m.kind == ListDialog::Generatoren ? 4 : 5)))
        << pane.calls.join(",").toStdString();
    dialog->Prepare(model, &commands);
    EXPECT_EQ(ListOf(*dialog)->count(), 0);
    // An empty list: Delete and Edit do nothing.
    messages.clear();
    Click(*dialog, "BnDelete");
    Click(*dialog, "BnEdit");
    EXPECT_TRUE(messages.entries().isEmpty());
    model.FreeEntities();
    model.FreeRelations();
    model.FreeGenerators();
    model.FreeSequenzen();
  }
}

TEST_F(ListDialogs, ATableWithRelationsIsNotDeleted) {
  fill();
  auto dialog = L::UiDialogService::MakeList(ListDialog::Entities);
  dialog->Prepare(model, &commands);
  ListOf(*dialog)->setCurrentRow(1);  // B: child of A, parent of the second relation
  messages.answerYesNo(true);
  Click(*dialog, "BnDelete");
  // Even with Yes as the answer, a table that is parent or child of a relation is refused with
  // this warning and stays in list and model.
  EXPECT_EQ(messages.entries().last(),
            (Entry{"warning", "Hinweis", "Dieses Entity darf nicht gelöscht werden!\r\nEs hat noch Beziehungen"}));
  EXPECT_EQ(items(ListOf(*dialog)), QStringList({"A", "B", "C"}));
  EXPECT_EQ(model.getEntityCount(), 3);
}

TEST_F(ListDialogs, DoubleClickEditsOnlyAfterTheFirstPaintAndNeverInTheTableList) {
  fill();
  for (const Member& m : kMembers) {
    if (m.kind == ListDialog::Domains) continue;
    edits.clear();
    auto dialog = L::UiDialogService::MakeList(m.kind);
    dialog->Prepare(model, &commands);
    // Before the first paint a double-click does nothing; after show and grab the relation,
    // generator and sequence lists open the edit dialog while the table list still does not.
    dialog->ListDblClick();
    EXPECT_TRUE(edits.isEmpty()) << m.objectName;
    dialog->show();
    dialog->grab();  // paints the form
    EXPECT_FALSE(dialog->notYetPainted());
    dialog->ListDblClick();
    EXPECT_EQ(edits.size(), m.doubleClickEdits ? 1 : 0) << m.objectName;
  }
}

TEST_F(ListDialogs, RelationStatusNamesItsTablesAndStaysEmptyForAMissingOne) {
  L::CEntity* a = table("KUNDE");
  L::CEntity* b = table("AUFTRAG");
  relation("R1", a->getObject_ID(), b->getObject_ID());
  relation("R2", b->getObject_ID(), 9999);
  auto dialog = L::UiDialogService::MakeList(ListDialog::Relations);
  dialog->Prepare(model, &commands);
  auto panels = dialog->findChild<QStatusBar*>()->findChildren<QLabel*>();
  // Two panels: the selected relation's parent name, then its child's.
  ASSERT_EQ(panels.size(), 2);
  EXPECT_EQ(panels[0]->text(), QStringLiteral("KUNDE"));
  EXPECT_EQ(panels[1]->text(), QStringLiteral("AUFTRAG"));
  ListOf(*dialog)->setCurrentRow(1);
  // Selecting R2 updates the panels at once; its child id 9999 names no table, so the second panel
  // is empty and no message appears.
  EXPECT_EQ(panels[0]->text(), QStringLiteral("AUFTRAG"));
  EXPECT_EQ(panels[1]->text(), QString());
  EXPECT_EQ(messages.texts(), QStringList()) ;
}
