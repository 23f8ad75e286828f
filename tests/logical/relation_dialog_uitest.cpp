/*
 * UI tests of the relation dialog, driven the way a user works it: widgets are found by object
 * name, buttons clicked with QTest, and message boxes answered from queues on a recording message
 * service whose entries are then compared. Each test builds tables, columns and relations by hand,
 * by transferring a diagram or by reading a written file, opens the dialog with Prepare and show,
 * and checks the link page's three grids and the pairs and columns the model holds after OK or
 * Cancel. The dialog edits a working copy of the child, reached through links(), and writes it
 * back only on OK.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include "frame/NotationPreview.h"
#include "frame/ui/TOroGrid.h"
#include "logical/dialogs/L_UiDialogService.h"
#include "engines/transferred_kinds.h"
#include "engines/weak_chain.h"
#include "logical/dblfile_builders.h"
#include "logical/dialogs/TFL_CEntityEinst.h"
#include "logical/dialogs/TFL_RelationEinst.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "logical/model/L_RelationLinks.h"
#include "logical/model_invariants.h"
#include "logical/object_catalog.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SegmentPaintBox.h"
#include "support/GridStyleWidth.h"
#include "support/QStringPrinter.h"
#include "support/DiagramBuilder.h"
#include "support/RecordingPane.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"

namespace {

using Entry = RecordingMessageService::Entry;
using L::CAttrib;
using L::CEntity;
using L::CRelation;

// The warning OK gives when the relation has no link; it names the Connect button and the
// context-menu entry that transfers the key.
const QString kNoLink = QStringLiteral(
    "Bitte definieren Sie die Übertragung des \"Fremdschlüssels\"\r\nSchalter \"Connect\" oder \r\nRechte "
    "Maustaste auf linke Tabelle, Eintrag \"Primärschlüssel übertragen\"");
// The error for a relation, foreign-key or column name that breaks the naming rule, as both OK and
// the name question raise it.
const QString kInvalidName = QStringLiteral(
    "Bitte eine gültigen Bezeichnung eingeben.\r\nDer Name muss mit einem Buchstaben anfangen und darf nur "
    "folgende Zeichen enthalten:\r\nA..Z, 0..9, _");
// The warning OK gives while a cardinality combo still shows "keine Auswahl".
const QString kNoCardinality = QStringLiteral("Bitte legen Sie die Beziehungen (c:cm) fest");
// The key transfer's refusal; the column's name follows.
const QString kAlreadyInChild =
    QStringLiteral("Das Fremdschlüssel-Attribut ist schon im Child-Entity\r\nProblem-Attribut: ");

// Entries compare kind, caption and text; these build what the message service records for a
// warning, an error, a yes/no question (no caption) and the name question asked once per copied
// key column.
Entry Warning(const QString& text) { return {QStringLiteral("warning"), QStringLiteral("Hinweis"), text}; }
Entry Error(const QString& text) { return {QStringLiteral("error"), QStringLiteral("Fehler"), text}; }
Entry Question(const QString& text) { return {QStringLiteral("yesno"), QString(), text}; }
Entry NameQuestion() {
  return {QStringLiteral("input"), QStringLiteral("Fremdschlüsselname"), QStringLiteral("Relation erstellen")};
}
// The yes/no offer to copy the parent's key into the child, asked the first time the link page
// shows in a dialog without links.
QString Offer(const char* parent, const char* child) {
  return QStringLiteral("Sollen die Primärschlüssel des Entity %1\r\nin das Child-Entity %2 eingetragen werden?")
      .arg(QString::fromUtf8(parent), QString::fromUtf8(child));
}

// Answers the next modal dialog with that button, after before had its say.
void AnswerNextModal(const char* button, QString* seen, std::function<void(QWidget*)> before = {}) {
  // The call that shows a modal dialog blocks in that dialog's event loop, so the click is queued
  // on the application and runs inside that loop. It records the active modal widget's object
  // name, lets before fill in fields, then clicks the button of that object name. ASSERT_NE inside
  // the lambda ends only the lambda.
  QMetaObject::invokeMethod(
      qApp,
      [button, seen, before] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        *seen = w->objectName();
        if (before) before(w);
        QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
      },
      Qt::QueuedConnection);
}

// The project takes the recording pane; the constructor replaces its data type catalogue with the
// full test catalogue so that every type name the cases use resolves. messages is declared first,
// so it exists before the project and is destroyed after it.
struct RelationDialog : ::testing::Test {
  RecordingMessageService messages;
  RecordingPane pane;
  L::CProject project{&pane};
  std::unique_ptr<TFL_RelationEinst> dialog;

  RelationDialog() { *project.getDataBase_TypListe() = *MakeFullCatalog(); }

  // Files a new table in the project's model with the project's counter and returns the pointer
  // the model keeps; the test never owns it.
  CEntity* table(const QString& name) {
    return project.getModell()->addCObject(std::make_unique<CEntity>(name, true, &project, project.getCounter()),
                                           false);
  }
  // Adds a column of the given type and lengths to t, optionally as a key column, and returns the
  // table's pointer to it.
  CAttrib* column(CEntity* t, const QString& name, const QString& type = "INTEGER", bool pk = false,
                  std::int32_t len1 = 0, std::int32_t len2 = 0) {
    auto a = std::make_unique<CAttrib>(project.getDataBase_TypListe(), name, project.getCounter());
    a->setDBS_DataTyp(type, len1, len2);
    a->setPrimaryKey(pk);
    return t->addAttrib(std::move(a));
  }
  // A relation of the model (existing) or one not yet filed (new).
  CRelation* relation(CEntity* parent, CEntity* child, bool filed = true) {
    // The relation is named PARENT_CHILD and its foreign key FK_PARENT_CHILD; tests compare
    // against these, such as "P_C" after a refused OK.
    auto r = std::make_unique<CRelation>(&project, parent->getName() + "_" + child->getName(), project.getCounter());
    r->setFK_Name("FK_" + parent->getName() + "_" + child->getName());
    r->setParentEntity_ID(parent->getObject_ID());
    r->setChildEntity_ID(child->getObject_ID());
    if (filed) return project.getModell()->addCObject(std::move(r), false);
    // An unfiled relation is owned by fresh until a test files it with std::move; a later unfiled
    // relation replaces it and destroys the earlier one.
    fresh = std::move(r);
    return fresh.get();
  }
  // Owner of the last relation made with filed false; tests that accept a new relation move it
  // into the model from here.
  std::unique_ptr<CRelation> fresh;

  // A table's dialog as the user works it: the column named gone deleted, a new INTEGER key
  // column named added (unless empty) added through the column dialog, OK.
  std::unique_ptr<CEntity> deleteColumnInTableDialog(L::CProject& in, CEntity& t, const QList<CEntity*>& all,
                                                     CCounter& counter, const QString& gone,
                                                     const QString& added = QString()) {
    // Serves as the test dialog service's table callback, so a table's Edit() runs these steps;
    // the edited table is returned as takeResult gives it.
    TFL_CEntityEinst table;
    table.Prepare(in, t, all, counter);
    table.show();
    TOroGrid* grid = table.findChild<TOroGrid*>("GridAttrib");
    // Row 0 holds captions; the last row whose column 2 reads gone becomes current, so the delete
    // button removes that column after the yes queued next.
    for (int r = 1; r < grid->RowCount(); ++r) {
      if (grid->Cells(2, r) == gone) grid->setCurrentCell(r, 2);
    }
    messages.answerYesNo(true);
    table.findChild<QPushButton*>("BnAttrib_Delete")->click();
    // The column dialog is modal, so its answer is queued before the add button opens it; the
    // lambda types the name, picks INTEGER and ticks the key box.
    if (!added.isEmpty()) {
      QString seen;
      AnswerNextModal("BnOk", &seen, [added](QWidget* w) {
        w->findChild<QLineEdit*>("EName")->setText(added);
        auto* types = w->findChild<QComboBox*>("cbDataTypen");
        types->setCurrentIndex(types->findText("INTEGER"));
        w->findChild<QCheckBox*>("cPrimaryKey")->setChecked(true);
      });
      table.findChild<QPushButton*>("BnAttrib_Add")->click();
      // The modal widget seen must be the column dialog, so a wrong dialog shows here rather than
      // as a missing column later.
      EXPECT_EQ(seen, "FL_AttribEinst");
    }
    QTest::mouseClick(table.findChild<QPushButton*>("BnOk"), Qt::LeftButton);
    EXPECT_TRUE(table.getConfirmed());
    return table.takeResult();
  }

  // KUNDE (KUNDENNR, NAME, UMSATZ) —ERTEILT→ AUFTRAG (AUFTRAGNR, DATUM), transferred for
  // PostgreSQL; with knr, AUFTRAG also has a plain INTEGER column KNR, as added in its dialog.
  static transfer::Transferred KundeErteiltAuftrag(bool knr) {
    // The returned Transferred owns the target project, so callers keep it alive while they use
    // p().
    K::CProject diagram;
    diagram::Builder b(diagram);
    K::CEntity* kunde =
        b.entity("Kunde", {diagram::Key("KUNDENNR"), diagram::Plain("NAME"), diagram::Plain("UMSATZ", "INTEGER")});
    K::CEntity* auftrag = b.entity("Auftrag", {diagram::Key("AUFTRAGNR"), diagram::Plain("DATUM", "DATE")});
    b.relation(kunde, auftrag, diagram::One, diagram::CM, false, "ERTEILT");
    transfer::Transferred made = transfer::Transfer(diagram, "postgre_sql.def");
    EXPECT_EQ(made.said, transfer::Success());
    // Callers assert that target is set; the check here keeps a failed transfer from being
    // dereferenced before that. The column goes into AUFTRAG of the target's model.
    if (knr && made.target) {
      L::CProject& p = made.target->p();
      auto column = std::make_unique<CAttrib>(p.getDataBase_TypListe(), "KNR", p.getCounter());
      column->setDBS_DataTyp("INTEGER", 0, 0);
      chain::Table(made.target->model(), "AUFTRAG")->addAttrib(std::move(column));
    }
    return made;
  }

  // Each call makes a new dialog, and assigning it destroys the previous one. Prepare takes the
  // project, the relation, both tables, the project's counter and whether the relation is new.
  void open(CRelation* r, CEntity* parent, CEntity* child, bool isNew) { open(project, r, parent, child, isNew); }
  void open(L::CProject& in, CRelation* r, CEntity* parent, CEntity* child, bool isNew) {
    dialog = std::make_unique<TFL_RelationEinst>();
    dialog->Prepare(in, *r, *parent, *child, *in.getCounter(), isNew);
    dialog->show();
  }
  template <typename T>
  T* get(const char* name) {
    T* w = dialog->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void click(const char* button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
  // Pages count from 0 and panel buttons from 1: panel(3) shows page 2, the link page, as
  // TheTransferIsOfferedOnTheFirstVisitOfTheLinkPageOnly checks.
  void panel(int n) {
    QTest::mouseClick(get<PagePanel>(QStringLiteral("PanelBn%1").arg(n).toLatin1().constData()), Qt::LeftButton);
  }
  PagedPanels* pages() { return dialog->findChild<PagedPanels*>(); }
  int page() { return pages()->currentPage(); }
  // Triggers the "Primärschlüssel übertragen" action directly, as its context-menu entry would.
  void transfer() { get<QAction>("LkPrimaerschluesselUebertragen")->trigger(); }
  // Grid rows count from 1 below the caption row, so connectRows(1, 1) links the first parent
  // column to the first child column.
  void connectRows(int parentRow, int childRow) {
    get<TOroGrid>("GrdParent_Attrib")->setRow(parentRow);
    get<TOroGrid>("GrdChild_Attrib")->setRow(childRow);
    click("BnConnect");
  }
  // One column of a grid below its caption row.
  QStringList cells(const char* grid, int col) {
    TOroGrid* g = get<TOroGrid>(grid);
    QStringList out;
    // An empty grid still shows one blank row, which is why many expectations read {""}.
    for (int r = 1; r < g->RowCount(); ++r) out << g->Cells(col, r);
    return out;
  }
  static QStringList names(const CEntity* t) {
    QStringList out;
    for (int i = 0; i < t->getAttribCount(); ++i) out << t->getAttrib(i)->getName();
    return out;
  }
  // The relation's pairs as (parent column ID, child column ID), in stored order.
  static QList<std::pair<int, int>> pairs(const CRelation* r) {
    QList<std::pair<int, int>> out;
    for (int i = 0; i < r->getAttrib_ID_Count(); ++i) out << std::pair{r->getParent_Attrib_ID(i), r->getChild_Attrib_ID(i)};
    return out;
  }
};

}  // namespace

// A new relation opens on page 0 with parent cardinality C, child CM, identifying, both link
// buttons enabled and an empty link list. The self-relation box is enabled only when parent and
// child are one table, and its title says whether the position function applies. The name field
// shows PARENT_CHILD.
TEST_F(RelationDialog, ANewRelationOpensWithItsDefaults) {
  CEntity* p = table("KUNDE");
  CEntity* c = table("AUFTRAG");
  const struct {
    bool self;
    const char* groupTitle;
  } cases[] = {{false, "Position der Relation Funktion nicht möglich"}, {true, "Position der Relation"}};
  for (const auto& k : cases) {
    CEntity* child = k.self ? p : c;
    open(relation(p, child, false), p, child, true);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bearbeiten einer Beziehung"));
    EXPECT_EQ(get<QComboBox>("cbParentCardinality")->currentText(), QStringLiteral("C  (0 oder 1)"));
    EXPECT_EQ(get<QComboBox>("cbChildCardinality")->currentText(), QStringLiteral("CM (0, 1, oder viele)"));
    EXPECT_EQ(get<QComboBox>("cbRelation_Identify")->currentText(), QStringLiteral("Identifizierend"));
    EXPECT_TRUE(get<QPushButton>("BnConnect")->isEnabled());
    EXPECT_TRUE(get<QPushButton>("BnDisConnect")->isEnabled());
    EXPECT_EQ(cells("Grid", 1), QStringList({""}));
    EXPECT_EQ(get<QGroupBox>("GroupBox_SelfRelation")->isEnabled(), k.self);
    EXPECT_EQ(get<QGroupBox>("GroupBox_SelfRelation")->title(), QString::fromUtf8(k.groupTitle));
    EXPECT_EQ(get<QLineEdit>("ERelationName")->text(), "KUNDE_" + child->getName());
    auto* preview = get<SegmentPaintBox>("Image_Relation");
    // CardinalityPreview builds the expected drawing from the two combo indices, here 1 and 3, and
    // the paint box size 204 by 75.
    EXPECT_EQ(preview->drawing(), CardinalityPreview(1, 3, 204, 75));
    EXPECT_EQ(page(), 0);
  }
  EXPECT_TRUE(messages.entries().isEmpty());
}

// The fixed widths are minimums: a caption or a cell that needs more widens its column.
TEST_F(RelationDialog, TheLinkListsShowEveryCaptionWhole) {
  *project.getDataBase_TypListe() = *MakeCatalog({{"INTEGER", T_INT}, {"CHARACTER VARYING", T_VSTRING}});
  // Two types only, so the long type name "CHARACTER VARYING" shows in the grids; the long column
  // names put the same rule to the name columns.
  CEntity* p = table("KUNDE");
  CEntity* c = table("AUFTRAG");
  CAttrib* key = column(p, "KUNDENNUMMER_DES_HAUPTKUNDEN", "CHARACTER VARYING", true, 40);
  CAttrib* fk = column(c, "KUNDENNUMMER_DES_HAUPTKUNDEN", "CHARACTER VARYING", false, 40);
  CRelation* r = relation(p, c);
  r->add_Attrib_ID(key->getObject_ID(), fk->getObject_ID());
  open(r, p, c, false);
  panel(3);
  const struct {
    const char* grid;
    QList<int> widths;
  } cases[] = {{"Grid", {40, 190, 190, 65, 60, 50, 50}},
               {"GrdParent_Attrib", {20, 25, 25, 120, 70}},
               {"GrdChild_Attrib", {20, 25, 25, 30, 120, 70}}};
  for (const auto& k : cases) {
    TOroGrid* g = get<TOroGrid>(k.grid);
    // Columns per grid: 7 in the link list, 5 for the parent's columns and 6 for the child's; each
    // width must reach both its fixed minimum and the widest text Widest measures in that column.
    ASSERT_EQ(g->ColCount(), k.widths.size()) << k.grid;
    for (int col = 0; col < g->ColCount(); ++col) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(k.grid, g->Cells(col, 0)).toStdString());
      EXPECT_GE(g->ColWidths(col), k.widths[col]);
      EXPECT_GE(g->ColWidths(col), Widest(*g, col));
    }
  }
}

// The preview's line, drawn across the whole paint box at half its height, runs from the
// parent's shape to the child's, also where a long name widens a shape's column.
TEST_F(RelationDialog, ThePreviewLineMeetsBothShapes) {
  // Short names, a long parent name and a long child name, so a shape widened by its name must
  // still border the paint box.
  const struct {
    const char *parent, *child;
  } cases[] = {{"P", "C"}, {"KUNDENSTAMMDATEN_DER_FILIALEN", "C"}, {"P", "AUFTRAGSPOSITIONEN_DER_KUNDEN"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.parent) + " " + k.child);
    CEntity* p = table(k.parent);
    CEntity* c = table(k.child);
    open(relation(p, c), p, c, false);
    const QRect parentShape = get<QWidget>("ShapeParent_Relation")->geometry();
    const QRect childShape = get<QWidget>("ShapeChild_Relation")->geometry();
    const QRect box = get<QWidget>("Image_Relation")->geometry();
    // right() + 1 equals the next left edge, so shapes and box touch with no gap and no overlap;
    // the line's y is the box's vertical middle.
    EXPECT_EQ(parentShape.right() + 1, box.left());
    EXPECT_EQ(box.right() + 1, childShape.left());
    const int lineY = box.top() + box.height() / 2;
    EXPECT_TRUE(parentShape.top() <= lineY && lineY <= parentShape.bottom());
    EXPECT_TRUE(childShape.top() <= lineY && lineY <= childShape.bottom());
  }
}

// The preview's shapes show their tables' names whole, however long.
TEST_F(RelationDialog, ThePreviewShapesShowTheWholeNames) {
  // Two long names; each label must be at least as wide as its text measures in its own font and
  // lie inside the contents of the shape holding it.
  CEntity* p = table("AUFTRAGSPOSITION");
  CEntity* c = table("KUNDENSTAMMDATEN_DER_FILIALEN");
  open(relation(p, c), p, c, false);
  for (const auto& [label, name] : {std::pair{"LParent_Relation", "AUFTRAGSPOSITION"},
                                    std::pair{"LChild_Relation", "KUNDENSTAMMDATEN_DER_FILIALEN"}}) {
    SCOPED_TRACE(name);
    auto* shown = get<QLabel>(label);
    EXPECT_EQ(shown->text(), name);
    EXPECT_GE(shown->width(), shown->fontMetrics().horizontalAdvance(name));
    EXPECT_TRUE(shown->parentWidget()->contentsRect().contains(shown->geometry()));
  }
}

// Combo index 0 is "keine Auswahl": a pair with a 0 on either side gives an empty drawing, every
// other pair the drawing CardinalityPreview computes for the same indices, such as parent 2 and
// child 4.
TEST_F(RelationDialog, PreviewFollowsTheCombosAndShowsNothingWithoutAChoice) {
  CEntity* p = table("P");
  CEntity* c = table("C");
  open(relation(p, c, false), p, c, true);
  auto* preview = get<SegmentPaintBox>("Image_Relation");
  const struct {
    int parent, child;
  } cases[] = {{2, 4}, {0, 4}, {2, 0}, {1, 1}};
  for (const auto& k : cases) {
    get<QComboBox>("cbParentCardinality")->setCurrentIndex(k.parent);
    get<QComboBox>("cbChildCardinality")->setCurrentIndex(k.child);
    EXPECT_EQ(preview->drawing(), CardinalityPreview(k.parent, k.child, 204, 75));
    EXPECT_EQ(preview->drawing().isEmpty(), k.parent == 0 || k.child == 0);
  }
}

// The offer is asked once, on the first showing of the link page, whatever the answer. Declined,
// it leaves the child grid blank; taken, it asks for the column name, and the answer P_ID appears
// in the child grid's name column 4. Going back through panel 1 and returning asks nothing more.
TEST_F(RelationDialog, TheTransferIsOfferedOnTheFirstVisitOfTheLinkPageOnly) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    CEntity* p = table("P");
    column(p, "ID", "INTEGER", true);
    CEntity* c = table("C");
    open(relation(p, c, false), p, c, true);
    messages.clear();
    messages.answerYesNo(yes);
    messages.answerText("P_ID");
    panel(3);
    EXPECT_EQ(page(), 2);
    panel(1);
    panel(3);
    QList<Entry> expected{Question(Offer("P", "C"))};
    if (yes) expected << NameQuestion();
    EXPECT_EQ(messages.entries(), expected);
    EXPECT_EQ(cells("GrdChild_Attrib", 4), yes ? QStringList{"P_ID"} : QStringList{""});
  }
}

// A relation that already has a pair is offered no transfer. The link list and the parent grid
// number the link 1 in column 0, and the child grid marks its column "FK" in column 2.
TEST_F(RelationDialog, AnExistingRelationWithPairsIsOfferedNoTransfer) {
  CEntity* p = table("P");
  CAttrib* id = column(p, "ID", "INTEGER", true);
  CEntity* c = table("C");
  CAttrib* fk = column(c, "P_ID");
  CRelation* r = relation(p, c);
  r->add_Attrib_ID(id->getObject_ID(), fk->getObject_ID());
  open(r, p, c, false);
  panel(3);
  EXPECT_TRUE(messages.entries().isEmpty());
  // Existing: Connect stays off, DisConnect is on because a link was made.
  EXPECT_FALSE(get<QPushButton>("BnConnect")->isEnabled());
  EXPECT_TRUE(get<QPushButton>("BnDisConnect")->isEnabled());
  EXPECT_EQ(cells("Grid", 0), QStringList({"1"}));
  EXPECT_EQ(cells("GrdParent_Attrib", 0), QStringList({"1"}));
  EXPECT_EQ(cells("GrdChild_Attrib", 2), QStringList({"FK"}));
}

// The three grids of the link page only show the links and the columns: a click on a cell,
// also one that "DisConnect" then moves, opens no editor, and typing changes no cell.
TEST_F(RelationDialog, TheLinkPageGridsTakeNoTyping) {
  // Two stored pairs, ID to P_ID and NR to HNR, so the list changes under the cursor when the
  // second one is removed.
  CEntity* p = table("P");
  CAttrib* id = column(p, "ID", "INTEGER", true);
  CAttrib* nr = column(p, "NR", "INTEGER", true);
  CEntity* c = table("C");
  CAttrib* pId = column(c, "P_ID");
  CAttrib* hnr = column(c, "HNR");
  CRelation* r = relation(p, c);
  r->add_Attrib_ID(id->getObject_ID(), pId->getObject_ID());
  r->add_Attrib_ID(nr->getObject_ID(), hnr->getObject_ID());
  // Clicks a cell's centre; where an editor already covers it the click goes to that editor in its
  // own coordinates, otherwise to the grid's viewport.
  const auto clickCell = [](TOroGrid* g, int col, int row) {
    const QPoint at = g->visualRect(g->model()->index(row, col)).center();
    QWidget* editor = g->viewport()->childAt(at);
    QTest::mouseClick(editor ? editor : g->viewport(), Qt::LeftButton, {},
                      editor ? editor->mapFrom(g->viewport(), at) : at);
  };
  // The cells' texts and those of any editor open over them.
  const auto shown = [](const TOroGrid* g) {
    // Any visible line editor over the viewport adds an "editor:" entry, so an editor opened by
    // the click shows even where the cells did not change.
    QStringList out;
    for (int row = 0; row < g->RowCount(); ++row)
      for (int col = 0; col < g->ColCount(); ++col) out << g->Cells(col, row);
    for (const QLineEdit* e : g->viewport()->findChildren<QLineEdit*>()) {
      if (e->isVisible()) out << "editor: " + e->text();
    }
    return out;
  };
  const struct {
    const char* grid;
    int col;
    bool disconnect;  // click row 2, "DisConnect", then row 1
  } cases[] = {{"Grid", 1, true}, {"GrdParent_Attrib", 3, false}, {"GrdChild_Attrib", 4, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.grid);
    open(r, p, c, false);
    // Key clicks go to the focus widget, which needs an active window; the wait fails the case if
    // the window is never activated.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    panel(3);
    TOroGrid* g = get<TOroGrid>(k.grid);
    if (k.disconnect) {
      clickCell(g, k.col, 2);
      click("BnDisConnect");
      // With NR's link gone, one link remains, and its parent column is ID.
      ASSERT_EQ(cells("Grid", 1), QStringList({"ID"}));
    }
    clickCell(g, k.col, 1);
    const QStringList before = shown(g);
    ASSERT_NE(dialog->focusWidget(), nullptr);
    // "XYZ" and Return would edit and commit the cell had the click opened an editor; comparing
    // before and after catches either.
    QTest::keyClicks(dialog->focusWidget(), "XYZ");
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(shown(g).join("|").toStdString(), before.join("|").toStdString());
  }
}

// The transfer asks one name per parent key column, in column order (A, then B; X is no key), but
// lists the links newest first: B's copy is link 1, A's link 2. Until OK the copies exist only in
// the dialog's working copy, marked FK and "Neu" in the child grid with the parent's types, and
// Connect is switched off.
TEST_F(RelationDialog, ATransferAsksForEachKeyInOrderAndLinksFromTheLast) {
  CEntity* p = table("P");
  CAttrib* a = column(p, "A", "INTEGER", true);
  column(p, "X", "DATE");
  CAttrib* b = column(p, "B", "VARCHAR", true, 20);
  CEntity* c = table("C");
  column(c, "OWN", "DATE");
  CRelation* r = relation(p, c, false);
  open(r, p, c, true);
  messages.answerText("FK_A");
  messages.answerText("FK_B");
  transfer();
  EXPECT_EQ(messages.entries(), QList<Entry>({NameQuestion(), NameQuestion()}));
  EXPECT_EQ(cells("Grid", 1), QStringList({"B", "A"}));
  EXPECT_EQ(cells("Grid", 2), QStringList({"FK_B", "FK_A"}));
  EXPECT_EQ(cells("Grid", 3), QStringList({"2", "0"}));
  EXPECT_EQ(cells("Grid", 4), QStringList({"2", "1"}));
  // Child grid column 0 holds each row's link number: blank for OWN, 2 for FK_A, 1 for FK_B.
  EXPECT_EQ(cells("GrdChild_Attrib", 0), QStringList({"", "2", "1"}));
  EXPECT_EQ(cells("GrdChild_Attrib", 2), QStringList({"", "FK", "FK"}));
  EXPECT_EQ(cells("GrdChild_Attrib", 3), QStringList({"", "Neu", "Neu"}));
  EXPECT_EQ(cells("GrdChild_Attrib", 5), QStringList({"DATE", "INTEGER", "VARCHAR"}));
  EXPECT_FALSE(get<QPushButton>("BnConnect")->isEnabled());
  EXPECT_EQ(names(c), QStringList({"OWN"}));  // only the working copy so far

  // OK appends the copies to the child in the order they were asked, and stores the pairs in the
  // link list's order, B's first.
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted());
  ASSERT_EQ(names(c), QStringList({"OWN", "FK_A", "FK_B"}));
  const CAttrib* fkA = c->getAttrib(1);
  const CAttrib* fkB = c->getAttrib(2);
  EXPECT_EQ(pairs(r), (QList<std::pair<int, int>>{{b->getObject_ID(), fkB->getObject_ID()},
                                                   {a->getObject_ID(), fkA->getObject_ID()}}));
  // Each copy is a foreign key but no key column, and refers to this relation, the parent table
  // and its parent column; FK_B takes B's length 20.
  for (const CAttrib* fk : {fkA, fkB}) {
    EXPECT_TRUE(fk->getForeignKey());
    EXPECT_FALSE(fk->getPrimaryKey());
    EXPECT_EQ(fk->getRelation_ID(), r->getObject_ID());
    EXPECT_EQ(fk->getForeignKey_Entity_ID(), p->getObject_ID());
  }
  EXPECT_EQ(fkB->getForeignKey_Attrib_ID(), b->getObject_ID());
  EXPECT_EQ(fkB->getDatentypLen1(), 20);
  EXPECT_TRUE(r->getPKTransfer());
  EXPECT_TRUE(project.isModified());
}

// The transfer copies the parent's key as the script writes it: a weak parent's foreign-key
// columns belong to it. A copy of an auto-numbering key takes the plain integer type.
TEST_F(RelationDialog, ATransferCopiesTheWholeKeyAndSerialsAsPlainIntegers) {
  // A catalogue of integer, serial, character and varchar types. TOP has a BIGSERIAL key; W is
  // weak by relation, with its own SERIAL key N and the foreign key T_REF from TOP, which W's key
  // takes in though it is not ticked as a key column.
  dbl::Catalog postgres;
  postgres.name = "Postgre SQL-DBF";
  postgres.types = {{"INTEGER", T_INT}, {"BIGINT", T_INT}, {"SERIAL", T_INT}, {"BIGSERIAL", T_INT}, {"CHAR", T_STRING},
                    {"VARCHAR", T_VSTRING}};
  *project.getDataBase_TypListe() = *dbl::LoadCatalog(postgres);
  CEntity* top = table("TOP");
  CAttrib* t = column(top, "T", "BIGSERIAL", true);
  CEntity* w = table("W");
  CAttrib* n = column(w, "N", "SERIAL", true);
  CAttrib* wt = column(w, "T_REF", "BIGINT");
  wt->setForeignKey(true);
  wt->setForeignKey_Attrib_ID(t->getObject_ID());
  w->setWeakByRelation(true);
  CEntity* c = table("C");
  CRelation* r = relation(w, c, false);
  open(r, w, c, true);
  messages.answerText("W_N");
  messages.answerText("W_T");
  transfer();
  // Two names are asked, N's first, then T_REF's; the answers are W_N and W_T.
  EXPECT_EQ(messages.entries(), QList<Entry>({NameQuestion(), NameQuestion()}));
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted());
  ASSERT_EQ(names(c), QStringList({"W_N", "W_T"}));
  // N's SERIAL copy takes INTEGER; T_REF's BIGINT copy keeps BIGINT.
  EXPECT_EQ(c->getAttrib(0)->getDataTypName(), "INTEGER");
  EXPECT_EQ(c->getAttrib(1)->getDataTypName(), "BIGINT");
  // Linked from the last to the first, as stored before.
  EXPECT_EQ(pairs(r), (QList<std::pair<int, int>>{{wt->getObject_ID(), c->getAttrib(1)->getObject_ID()},
                                                   {n->getObject_ID(), c->getAttrib(0)->getObject_ID()}}));
  // W_T refers to T_REF, the parent column it copies, not to TOP's T.
  EXPECT_EQ(c->getAttrib(1)->getForeignKey_Attrib_ID(), wt->getObject_ID());
  EXPECT_FALSE(c->getAttrib(1)->getPrimaryKey());
}

// A copy holds its parent's values: it neither numbers itself nor takes the key's check, whose
// name would then stand twice in the model, nor its unique constraint.
TEST_F(RelationDialog, ATransferCopiesNoNumberingCheckOrUnique) {
  // KUNDENNR carries identity with start and increment, a check and a unique constraint; FILIALE
  // numbers itself by auto-increment. The relation is filed, but Prepare is told it is new.
  CEntity* kunde = table("KUNDE");
  kunde->setPKName("PK_KUNDE");
  CAttrib* nr = column(kunde, "KUNDENNR", "INTEGER", true);
  nr->setIdentity(true);
  nr->setIdentityStart(100);
  nr->setIdentityIncrement(5);
  nr->setCheck(true);
  nr->setCheckName("CH_KUNDENNR");
  nr->setCheckText("CHECK (KUNDENNR > 0)");
  nr->setUnique(true);
  nr->setUniqueName("UNIQUE_KUNDENNR");
  CAttrib* filiale = column(kunde, "FILIALE", "INTEGER", true);
  filiale->setAutoIncrement(true);
  CEntity* auftrag = table("AUFTRAG");
  auftrag->setPKName("PK_AUFTRAG");
  column(auftrag, "ANR", "INTEGER", true);
  CRelation* r = relation(kunde, auftrag);
  open(r, kunde, auftrag, true);
  messages.answerText("KUNDENNR");
  messages.answerText("FILIALE");
  transfer();
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted());
  ASSERT_EQ(names(auftrag), QStringList({"ANR", "KUNDENNR", "FILIALE"}));
  // Both copies drop every numbering, check and unique setting, so AUFTRAG gets no check column.
  for (int i : {1, 2}) {
    const CAttrib* fk = auftrag->getAttrib(i);
    SCOPED_TRACE(fk->getName().toStdString());
    EXPECT_TRUE(fk->getForeignKey());
    EXPECT_FALSE(fk->getIdentity());
    EXPECT_FALSE(fk->getAutoIncrement());
    EXPECT_FALSE(fk->getCheck());
    EXPECT_EQ(fk->getCheckName(), "");
    EXPECT_EQ(fk->getCheckText(), "");
    EXPECT_FALSE(fk->getUnique());
    EXPECT_EQ(fk->getUniqueName(), "");
  }
  EXPECT_EQ(auftrag->getCheckColumnCount(), 0);
  // The parent's key keeps all of it.
  EXPECT_TRUE(nr->getIdentity());
  EXPECT_EQ(nr->getCheckName(), "CH_KUNDENNR");
  EXPECT_TRUE(nr->getUnique());
  EXPECT_TRUE(filiale->getAutoIncrement());
  messages.clear();
  // CheckModell runs over the whole model after OK; a copied check name would stand twice in it.
  // Clearing first leaves only what the check says in the failure output.
  EXPECT_TRUE(project.CheckModell()) << messages.texts().join("|").toStdString();
}

// A transfer that ends without a link: the child already has a column named like a key (an error
// naming it, before any name question), a name question cancelled first or second (the copies made
// so far are removed), or a parent without key columns (nothing asked). Each leaves the link list
// empty, the transfer flag off and Connect enabled.
TEST_F(RelationDialog, TransferRefusalsAndACancelledNameQuestion) {
  const struct {
    const char* what;
    bool childHasKeyName;
    bool keys;
    QStringList answers;
    QList<Entry> boxes;
    QStringList childColumns;  // of the working copy, shown in the child grid
    bool transferFlag;
    bool connectEnabled;
  } cases[] = {
      {"child already has a key's name", true, true, {}, {Error(kAlreadyInChild + "B")}, {"B"}, false, true},
      // A name not given undoes the transfer: no copy stays behind unlinked.
      {"first name cancelled", false, true, {""}, {NameQuestion()}, {""}, false, true},
      {"second name cancelled", false, true, {"FK_A", ""}, {NameQuestion(), NameQuestion()}, {""}, false, true},
      // Nothing copied leaves the dialog as it was, Connect ready for a link by hand.
      {"parent without keys", false, false, {}, {}, {""}, false, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CEntity* p = table("P");
    // k.keys decides whether A and B are key columns.
    column(p, "A", "INTEGER", k.keys);
    column(p, "B", "INTEGER", k.keys);
    CEntity* c = table("C");
    if (k.childHasKeyName) column(c, "B");
    CRelation* r = relation(p, c, false);
    open(r, p, c, true);
    messages.clear();
    for (const QString& t : k.answers) messages.answerText(t);
    transfer();
    EXPECT_EQ(messages.entries(), k.boxes);
    EXPECT_EQ(cells("GrdChild_Attrib", 4), k.childColumns);
    EXPECT_EQ(cells("Grid", 1), QStringList({""}));
    EXPECT_EQ(dialog->links()->getPKTransfer(), k.transferFlag);
    EXPECT_EQ(get<QPushButton>("BnConnect")->isEnabled(), k.connectEnabled);
    // No link: OK is refused, the link page shown before and after the notice.
    messages.clear();
    // OK from page 0 shows the link page for the first time here, so the offer comes before the
    // no-link warning; no yes is queued for it, and OK then shows page 2, refuses and leaves the
    // dialog open.
    pages()->setCurrentPage(0);
    click("BnOk");
    EXPECT_EQ(messages.entries(), QList<Entry>({Question(Offer("P", "C")), Warning(kNoLink)}));
    EXPECT_EQ(page(), 2);
    EXPECT_FALSE(dialog->getAccepted());
    EXPECT_TRUE(dialog->isVisible());
  }
}

// With links the key transfer asks for them to be removed first, whether a transfer or a hand
// made them, and changes nothing.
TEST_F(RelationDialog, AKeyTransferOverLinksAsksForDisConnect) {
  // Three ways to hold a link before the second transfer: a transfer after the offer was declined,
  // a hand link from FIRMA to F, and a stored pair whose copy F carries the relation's number
  // under the transfer flag.
  enum class Start { kTransferred, kByHand, kStoredUnderTheFlag };
  const struct {
    const char* what;
    Start start;
  } cases[] = {
      {"a transfer's links", Start::kTransferred},
      {"a link by hand", Start::kByHand},
      // The parent's key column ID replaced by ANR: the relation kept its FIRMA pair and its flag.
      {"a stored pair under the transfer flag", Start::kStoredUnderTheFlag},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CEntity* p = table("FILIALE");
    CAttrib* firma = column(p, "FIRMA", "INTEGER", true);
    column(p, "ANR", "INTEGER", true);
    CEntity* c = table("ANGESTELLTER");
    column(c, "PERSNR", "INTEGER", true);
    CAttrib* f = column(c, "F");
    if (k.start == Start::kStoredUnderTheFlag) {
      CRelation* r = relation(p, c);
      f->setForeignKey(true);
      f->setRelation_ID(r->getObject_ID());
      f->setForeignKey_Entity_ID(p->getObject_ID());
      f->setForeignKey_Attrib_ID(firma->getObject_ID());
      r->add_Attrib_ID(firma->getObject_ID(), f->getObject_ID());
      r->setPKTransfer(true);
      open(r, p, c, false);
      panel(3);
    } else {
      open(relation(p, c, false), p, c, true);
      // The offer on the first showing of the link page is declined, so the links come only from
      // the step that follows.
      messages.answerYesNo(false);
      panel(3);
      // Parent row 1 is FIRMA, child row 2 is F.
      if (k.start == Start::kByHand) connectRows(1, 2);
      if (k.start == Start::kTransferred) {
        messages.answerText("FIRMA");
        messages.answerText("ANR");
        transfer();
      }
    }
    // What the grids and the flag show before the second transfer; after its warning all three
    // must read the same.
    const QStringList links = cells("Grid", 2);
    const QStringList columns = cells("GrdChild_Attrib", 4);
    const bool flag = dialog->links()->getPKTransfer();
    ASSERT_NE(links, QStringList({""}));
    messages.clear();
    transfer();
    EXPECT_EQ(messages.entries(),
              QList<Entry>({Warning("Bitte löschen Sie die verknüpften Attribute mit dem Schalter \"DisConnect\"")}));
    EXPECT_EQ(cells("Grid", 2), links);
    EXPECT_EQ(cells("GrdChild_Attrib", 4), columns);
    EXPECT_EQ(dialog->links()->getPKTransfer(), flag);
    dialog.reset();
  }
}

// A child column of the key's name that no other relation's pair names is the child's own, also
// where this relation's own stored pair names it: the key transfer refuses.
TEST_F(RelationDialog, AColumnOnlyThisRelationPairsRefusesTheKeyTransfer) {
  const struct {
    const char* what;
    bool parentColumnGone;
  } cases[] = {
      // KUNDENNR linked by hand to KUNDENNR, the link undone with "DisConnect".
      {"a link by hand, undone", false},
      // An older file: the pair names a parent column that is gone, the child's column keeps its
      // foreign-key mark.
      {"a stored pair whose parent column is gone", true},
  };
  // A parent column number that names no column of KUNDE.
  constexpr std::int32_t kGone = 9001;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CEntity* p = table("KUNDE");
    CAttrib* key = column(p, "KUNDENNR", "INTEGER", true);
    CEntity* c = table("AUFTRAG");
    column(c, "AUFTRAGNR", "INTEGER", true);
    CAttrib* fk = column(c, "KUNDENNR");
    CRelation* r = relation(p, c);
    const std::int32_t parentId = k.parentColumnGone ? kGone : key->getObject_ID();
    fk->setForeignKey(true);
    // A hand link marks its child column with kHandLinked; the older file's stored pair carries
    // the relation's own number instead.
    fk->setRelation_ID(k.parentColumnGone ? r->getObject_ID() : CAttrib::kHandLinked);
    fk->setForeignKey_Entity_ID(p->getObject_ID());
    fk->setForeignKey_Attrib_ID(parentId);
    r->add_Attrib_ID(parentId, fk->getObject_ID());
    r->setPKTransfer(k.parentColumnGone);
    open(r, p, c, false);
    // Clearing here drops what opening reported about the stored pair's missing parent column, so
    // only the later boxes are compared.
    messages.clear();
    QList<Entry> boxes;
    // With the stored pair dropped the link page offers the transfer, taken here; with the hand
    // link the test removes it and runs the transfer itself. Either way KUNDENNR counts as
    // AUFTRAG's own column and the transfer ends in the error before any name question, so no
    // proposal is recorded.
    if (k.parentColumnGone) {
      messages.answerYesNo(true);
      panel(3);
      boxes << Question(Offer("KUNDE", "AUFTRAG"));
    } else {
      panel(3);
      get<TOroGrid>("Grid")->setRow(1);
      click("BnDisConnect");
      transfer();
    }
    boxes << Error(kAlreadyInChild + "KUNDENNR");
    EXPECT_EQ(messages.entries(), boxes);
    EXPECT_EQ(messages.proposals(), QStringList());
    EXPECT_EQ(cells("GrdChild_Attrib", 4), QStringList({"AUFTRAGNR", "KUNDENNR"}));
    EXPECT_EQ(cells("Grid", 2), QStringList({""}));
    EXPECT_FALSE(dialog->links()->getPKTransfer());
    dialog.reset();
  }
}

// Each answer is checked and the question asked again until one passes. "1X" breaks the naming
// rule, "KUNDE_ID" matches the child's Kunde_Id regardless of case, 32 X are one over the
// 31-character limit, and " neu id " is trimmed, upper-cased and its blank turned into an
// underscore, giving NEU_ID. That makes seven entries: four name questions, the first three each
// followed by an error or warning.
TEST_F(RelationDialog, TransferredColumnNamesAreCheckedAndAskedAgain) {
  CEntity* p = table("P");
  column(p, "ID", "INTEGER", true);
  CEntity* c = table("C");
  column(c, "Kunde_Id");
  open(relation(p, c, false), p, c, true);
  const QString tooLong = QString(32, QLatin1Char('X'));
  for (const QString& answer : {QStringLiteral("1X"), QStringLiteral("KUNDE_ID"), tooLong, QStringLiteral(" neu id ")}) {
    messages.answerText(answer);
  }
  transfer();
  const QStringList texts = messages.texts();
  ASSERT_EQ(texts.size(), 7);
  EXPECT_EQ(messages.entries()[1], Error(kInvalidName));
  EXPECT_EQ(messages.entries()[3], Error("Der Attribname ist schon vergeben!"));
  // The length warning's text goes on after this prefix, so only its start is compared.
  EXPECT_TRUE(texts[5].startsWith("Der Attribut-Name darf maximal 31 Zeichen lang sein")) << texts[5].toStdString();
  EXPECT_EQ(texts[6], QStringLiteral("Relation erstellen"));
  EXPECT_EQ(cells("GrdChild_Attrib", 4), QStringList({"Kunde_Id", "NEU_ID"}));
  EXPECT_EQ(cells("Grid", 0), QStringList({"1"}));
}

// A hand link needs the same type on both sides, with one exception shown: a COUNTER parent column
// may link to an INTEGER child column, not the reverse. Lengths count for VARCHAR and DECIMAL, not
// for FLOAT. A refused link adds one warning and no row.
TEST_F(RelationDialog, TheTypeRuleForLinksByHand) {
  const struct {
    const char* parentType;
    int parentLen;
    const char* childType;
    int childLen;
    bool linked;
  } cases[] = {
      {"COUNTER", 0, "INTEGER", 0, true},  {"INTEGER", 0, "COUNTER", 0, false},
      {"DATE", 0, "DATE", 0, true},        {"INTEGER", 0, "VARCHAR", 50, false},
      {"VARCHAR", 20, "VARCHAR", 30, false}, {"VARCHAR", 20, "VARCHAR", 20, true},
      {"DECIMAL", 10, "DECIMAL", 12, false}, {"FLOAT", 8, "FLOAT", 4, true},  // lengths count only for some codes
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.parentType) + "/" + k.childType);
    CEntity* p = table("P");
    column(p, "A", k.parentType, true, k.parentLen);
    CEntity* c = table("C");
    column(c, "B", k.childType, false, k.childLen);
    open(relation(p, c, false), p, c, true);
    messages.clear();
    connectRows(1, 1);
    EXPECT_EQ(cells("Grid", 0), k.linked ? QStringList{"1"} : QStringList{""});
    EXPECT_EQ(messages.entries().size(), k.linked ? 0 : 1);
  }
  // The notice shows both types and lengths.
  CEntity* p = table("KUNDE");
  // The warning lists parent and child table with each side's type and both lengths, here (20, 0)
  // against (30, 0).
  column(p, "A", "VARCHAR", true, 20);
  CEntity* c = table("AUFTRAG");
  column(c, "B", "VARCHAR", false, 30);
  open(relation(p, c, false), p, c, true);
  messages.clear();
  connectRows(1, 1);
  EXPECT_EQ(messages.entries(),
            QList<Entry>({Warning("Die beiden Attribute müssen den gleichen Datentyp haben\r\nParent: KUNDE\r\n"
                                  "    Attribute: VARCHAR\r\n    Länge: (20 , 0 )\r\nChild:  AUFTRAG\r\n"
                                  "    Attribute: VARCHAR\r\n    Länge: (30 , 0 )")}));
}

// After the first link, A to X, each refusal has its own warning: A is used again, X is used
// again, OLD_FK is already a foreign key. B to Y then becomes link 2.
TEST_F(RelationDialog, LinksByHandRefuseUsedColumnsAndForeignKeysAndCountOn) {
  CEntity* p = table("P");
  CAttrib* a = column(p, "A");
  CAttrib* b = column(p, "B");
  column(p, "C");
  CEntity* c = table("C");
  const int x = column(c, "X")->getObject_ID();
  column(c, "OLD_FK")->setForeignKey(true);
  const int y = column(c, "Y")->getObject_ID();
  CRelation* r = relation(p, c, false);
  open(r, p, c, true);
  connectRows(1, 1);
  const struct {
    int parentRow, childRow;
    const char* notice;
  } refusals[] = {
      {1, 3, "Das Attribut des Parent wird schon verwendet"},
      {2, 1, "Das Attribut des Child wird schon verwendet"},
      {2, 2, "Das Child-Attribut OLD_FK ist schon ein Fremdschlüssel"},
  };
  for (const auto& k : refusals) {
    messages.clear();
    connectRows(k.parentRow, k.childRow);
    EXPECT_EQ(messages.entries(), QList<Entry>({Warning(QString::fromUtf8(k.notice))}));
  }
  connectRows(2, 3);
  EXPECT_EQ(cells("Grid", 0), QStringList({"1", "2"}));
  EXPECT_EQ(cells("GrdChild_Attrib", 0), QStringList({"1", "", "2"}));
  EXPECT_EQ(cells("GrdParent_Attrib", 0), QStringList({"1", "2", ""}));
  // Column 6 of the link list holds the child column's object ID.
  EXPECT_EQ(cells("Grid", 6), QStringList({QString::number(x), QString::number(y)}));
  // Undoing link 1 renumbers the list; the next link gets the next number.
  get<TOroGrid>("Grid")->setRow(1);
  click("BnDisConnect");
  // The remaining link, B to Y, is renumbered 1; linking A to X again makes it link 2, below B's.
  EXPECT_EQ(cells("Grid", 0), QStringList({"1"}));
  EXPECT_EQ(cells("Grid", 2), QStringList({"Y"}));
  EXPECT_EQ(cells("GrdChild_Attrib", 2), QStringList({"", "FK", "FK"}));
  connectRows(1, 1);
  EXPECT_EQ(cells("Grid", 0), QStringList({"1", "2"}));
  EXPECT_EQ(cells("GrdChild_Attrib", 0), QStringList({"2", "", "2"}));
  // OK stores the pairs in the list's order, so B's pair comes first.
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_EQ(pairs(r), (QList<std::pair<int, int>>{{b->getObject_ID(), y}, {a->getObject_ID(), x}}));
  // Hand links mark their child columns until the relation is deleted.
  EXPECT_EQ(c->getAttrib(0)->getRelation_ID(), CAttrib::kHandLinked);
  EXPECT_EQ(c->getAttrib(2)->getForeignKey_Attrib_ID(), b->getObject_ID());
  EXPECT_FALSE(r->getPKTransfer());
}

// DisConnect on a relation with the transfer flag asks to remove all its foreign keys. "No" keeps
// everything; yes removes from the working copy only P_ID, the column carrying this relation's
// number, while OWN and OTHER_FK, which carries 4711, stay. Afterwards the list is empty, Connect
// enabled, DisConnect disabled and the flag off in the dialog.
TEST_F(RelationDialog, DisConnectOfATransferRemovesOnlyItsOwnColumns) {
  CEntity* p = table("P");
  CAttrib* id = column(p, "ID", "INTEGER", true);
  CEntity* c = table("C");
  column(c, "OWN");
  CAttrib* handLinked = column(c, "OTHER_FK");
  CRelation* r = relation(p, c);
  r->setPKTransfer(true);
  CAttrib* made = column(c, "P_ID");
  made->setRelation_ID(r->getObject_ID());
  made->setForeignKey(true);
  r->add_Attrib_ID(id->getObject_ID(), made->getObject_ID());
  handLinked->setRelation_ID(4711);  // another relation's column
  open(r, p, c, false);
  EXPECT_FALSE(get<QPushButton>("BnConnect")->isEnabled());
  for (const bool yes : {false, true}) {
    messages.clear();
    messages.answerYesNo(yes);
    click("BnDisConnect");
    EXPECT_EQ(messages.entries(), QList<Entry>({Question("Wollen Sie wirklich alle Fremdschlüssel entfernen?")}));
    EXPECT_EQ(cells("GrdChild_Attrib", 4),
              yes ? QStringList({"OWN", "OTHER_FK"}) : QStringList({"OWN", "OTHER_FK", "P_ID"}));
  }
  EXPECT_EQ(cells("Grid", 0), QStringList({""}));
  EXPECT_TRUE(get<QPushButton>("BnConnect")->isEnabled());
  EXPECT_FALSE(get<QPushButton>("BnDisConnect")->isEnabled());
  EXPECT_FALSE(dialog->links()->getPKTransfer());
  EXPECT_EQ(names(c), QStringList({"OWN", "OTHER_FK", "P_ID"}));  // until OK
}

// A column linked by hand beside a transfer (the transfer cancelled at its name question, or
// the flag kept so in an older file) stops being a foreign key on "DisConnect": after a new
// transfer, OK and deleting the relation, no column is marked a foreign key that no pair names.
TEST_F(RelationDialog, NoColumnStaysAForeignKeyWithoutAPair) {
  const struct {
    const char* what;
    bool stored;  // the relation as an older file holds it, else made in the dialog
  } cases[] = {
      {"hand link after a cancelled transfer", false},
      {"hand link under the transfer flag, as an older file holds it", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CEntity* kunde = table("KUNDE");
    CAttrib* knr = column(kunde, "KNR", "INTEGER", true);
    CEntity* auftrag = table("AUFTRAG");
    column(auftrag, "ANR", "INTEGER", true);
    CAttrib* kundeNr = column(auftrag, "KUNDE_NR");
    // Both cases end with a filed relation pairing KNR with KUNDE_NR, whose child column carries
    // kHandLinked; the transfer flag is set only in the stored case.
    CRelation* r = nullptr;
    if (k.stored) {
      r = relation(kunde, auftrag);
      r->setPKTransfer(true);
      r->add_Attrib_ID(knr->getObject_ID(), kundeNr->getObject_ID());
      kundeNr->setForeignKey(true);
      kundeNr->setRelation_ID(CAttrib::kHandLinked);
    } else {
      r = relation(kunde, auftrag, false);
      open(r, kunde, auftrag, true);
      // The offer is taken but its name question cancelled, which undoes the transfer: no copy
      // stays and the flag remains off.
      messages.answerYesNo(true);
      messages.answerText("");
      panel(3);
      EXPECT_EQ(cells("GrdChild_Attrib", 4), QStringList({"ANR", "KUNDE_NR"}));
      EXPECT_FALSE(dialog->links()->getPKTransfer());
      connectRows(1, 2);
      click("BnOk");
      ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
      r = project.getModell()->addCObject(std::move(fresh), false);
    }
    // Every column marked a foreign key that no relation's pair names.
    const auto strays = [&] {
      // Gathers every child column any relation's pair names, then lists the foreign-key columns
      // of every table that fall outside that set.
      QSet<std::int32_t> named;
      for (const CRelation* x : project.getModell()->getRelationList()) {
        for (std::int32_t i = 0; i < x->getAttrib_ID_Count(); ++i) named.insert(x->getChild_Attrib_ID(i));
      }
      QStringList out;
      for (const CEntity* t : project.getModell()->getEntityList()) {
        for (std::int32_t i = 0; i < t->getAttribCount(); ++i) {
          const CAttrib* a = t->getAttrib(i);
          if (a->getForeignKey() && !named.contains(a->getObject_ID())) out << t->getName() + "." + a->getName();
        }
      }
      return out.join(", ").toStdString();
    };

    open(r, kunde, auftrag, false);
    messages.clear();
    // The DisConnect question comes only where the relation carries the transfer flag.
    if (r->getPKTransfer()) messages.answerYesNo(true);
    get<TOroGrid>("Grid")->setRow(1);
    click("BnDisConnect");
    EXPECT_EQ(cells("Grid", 0), QStringList({""}));
    EXPECT_EQ(cells("GrdChild_Attrib", 2), QStringList({"", ""}));
    // After DisConnect the working copy's KUNDE_NR carries relation number 0: neither hand-linked
    // nor this relation's.
    EXPECT_EQ(dialog->links()->childCopy().getAttrib(1)->getRelation_ID(), 0);
    messages.answerText("KNR");
    transfer();
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    // The transfer appends a new KNR copy; KUNDE_NR stays as a plain column.
    EXPECT_EQ(names(auftrag), QStringList({"ANR", "KUNDE_NR", "KNR"}));
    EXPECT_EQ(strays(), "");
    // Deleting the relation removes the copy it made and leaves no stray mark.
    project.getModell()->DeleteCObject(r, false);
    EXPECT_EQ(names(auftrag), QStringList({"ANR", "KUNDE_NR"}));
    EXPECT_EQ(strays(), "");
    messages.clear();
  }
}

// Files of earlier versions keep foreign-key marks on columns no pair names, also the parent column
// a column no longer linked referred to. OK on the relation, even unchanged, takes them off; a column of the relation's own attributes is no foreign key and
// keeps the relation's number, so it goes with the relation as the column the relation made.
TEST_F(RelationDialog, OkUnchangedUnmarksUnpairedColumnsAndKeepsTheRelationsOwn) {
  enum Mark { kNone, kR, kO, kHand };  // the column's relation number: none, R's, O's, hand link
  // Each row gives a child column's marks before OK (foreign key, relation number, reference to
  // the parent key), the marks it must carry after OK, and whether it survives deleting R.
  const struct Column {
    const char* name;
    bool foreignKey;
    Mark relation;
    bool refers;  // to the parent's key column
    bool foreignKeyAfter;
    Mark relationAfter;
    bool refersAfter;
    bool staysWithoutR;
  } columns[] = {
      {"P_ID", true, kR, true, true, kR, true, false},         // the pair R made
      {"Q_NR", true, kO, true, true, kO, true, true},          // the pair of another relation into the child
      {"ALT_R", true, kR, true, false, kNone, false, true},    // unpaired, R's number
      {"ALT_HAND", true, kHand, true, false, kNone, false, true},
      {"ALT_O", true, kO, true, false, kO, false, true},       // unpaired, another relation's number
      {"ALT_REF", false, kNone, true, false, kNone, false, true},  // a link undone, its reference kept
      {"MENGE", false, kR, false, false, kR, false, false},    // R's own attribute
  };
  // R runs from P to C with the transfer flag and cardinalities 1 and 3; O runs from Q to C. P_ID
  // and Q_NR get the pairs of their relations below; the other marked columns stand in no pair.
  CEntity* p = table("P");
  CAttrib* id = column(p, "ID", "INTEGER", true);
  CEntity* q = table("Q");
  CAttrib* qnr = column(q, "QNR", "INTEGER", true);
  CEntity* c = table("C");
  column(c, "LFD", "INTEGER", true);
  CRelation* r = relation(p, c);
  r->setPKTransfer(true);
  r->setParentCardinality(1);
  r->setChildCardinality(3);
  CRelation* o = relation(q, c);
  // Maps a mark to the number stored on the column: R's or O's object ID, kHandLinked, or 0.
  auto number = [&](Mark m) {
    return m == kR ? r->getObject_ID() : m == kO ? o->getObject_ID() : m == kHand ? CAttrib::kHandLinked : 0;
  };
  for (const Column& k : columns) {
    CAttrib* a = column(c, k.name);
    a->setForeignKey(k.foreignKey);
    a->setRelation_ID(number(k.relation));
    // A reference points at Q's QNR for O-marked columns and at P's ID for all others.
    if (k.refers) {
      a->setForeignKey_Entity_ID((k.relation == kO ? q : p)->getObject_ID());
      a->setForeignKey_Attrib_ID((k.relation == kO ? qnr : id)->getObject_ID());
    }
  }
  auto find = [&](const char* name) -> CAttrib* {
    for (int i = 0; i < c->getAttribCount(); ++i) {
      if (c->getAttrib(i)->getName() == name) return c->getAttrib(i);
    }
    return nullptr;
  };
  r->add_Attrib_ID(id->getObject_ID(), find("P_ID")->getObject_ID());
  o->add_Attrib_ID(qnr->getObject_ID(), find("Q_NR")->getObject_ID());
  const QList<std::pair<int, int>> pairsBefore = pairs(r);

  open(r, p, c, false);
  // OK with nothing changed; the pairs must come through as they were.
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(pairs(r), pairsBefore);
  for (const Column& k : columns) {
    SCOPED_TRACE(k.name);
    const CAttrib* a = find(k.name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getForeignKey(), k.foreignKeyAfter);
    EXPECT_EQ(a->getRelation_ID(), number(k.relationAfter));
    // A reference counts only when both the table ID and the column ID are positive.
    EXPECT_EQ(a->getForeignKey_Entity_ID() > 0 && a->getForeignKey_Attrib_ID() > 0, k.refersAfter);
  }

  // As the relation list deletes it.
  project.getModell()->DeleteCObject(r, true);
  QStringList left = {"LFD"};
  for (const Column& k : columns) {
    if (k.staysWithoutR) left << k.name;
  }
  EXPECT_EQ(names(c).join(" ").toStdString(), left.join(" ").toStdString());
  EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
}

// Changes made before Escape: the stored link removed, a copy named NEU transferred, the verb
// phrase and parent cardinality changed. Escape discards them all: the stored pair, the child's
// two columns and its foreign-key mark, the phrase "hat", cardinality 0, the flag and the
// project's unmodified state stay.
TEST_F(RelationDialog, CancelLeavesRelationAndTablesAsTheyWere) {
  CEntity* p = table("P");
  CAttrib* id = column(p, "ID", "INTEGER", true);
  column(p, "K2", "INTEGER", true);
  CEntity* c = table("C");
  CAttrib* fk = column(c, "P_ID");
  fk->setForeignKey(true);
  column(c, "FREE");
  CRelation* r = relation(p, c);
  r->add_Attrib_ID(id->getObject_ID(), fk->getObject_ID());
  r->setVerbPhrase("hat");
  project.setModified(false);
  open(r, p, c, false);
  get<TOroGrid>("Grid")->setRow(1);
  click("BnDisConnect");
  messages.answerText("NEU");
  transfer();
  get<QLineEdit>("EVerb_Phrase")->setText("anders");
  get<QComboBox>("cbParentCardinality")->setCurrentIndex(2);
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->getAccepted());
  EXPECT_EQ(pairs(r), (QList<std::pair<int, int>>{{id->getObject_ID(), fk->getObject_ID()}}));
  EXPECT_EQ(names(c), QStringList({"P_ID", "FREE"}));
  EXPECT_TRUE(c->getAttrib(0)->getForeignKey());
  EXPECT_EQ(r->getVerbPhrase(), QStringLiteral("hat"));
  EXPECT_EQ(r->getParentCardinality(), 0);
  EXPECT_FALSE(r->getPKTransfer());
  EXPECT_FALSE(project.isModified());
}

// OK checks in this order and stops at the first failure: the relation name's rule, its length,
// the foreign-key name's rule (a blank name fails it), its length, a link, and the cardinalities,
// the child's combo before the parent's. Rule errors return to page 0 with focus on the field,
// length warnings stay on page 1, the missing link shows page 2. Nothing reaches the relation.
TEST_F(RelationDialog, OkRefusalsInTheirOrder) {
  const QString lengthCaption = QStringLiteral("Prüfung der Namenslänge");
  const struct {
    const char* what;
    const char* name;
    const char* fkName;
    bool link;
    int parentItem, childItem;
    Entry box;  // its text may go on after what is given here
    int page;
    const char* focus;
  } cases[] = {
      {"bad relation name", "1R", "FK_X", true, 1, 3, Error(kInvalidName), 0, "ERelationName"},
      {"relation name too long", "R234567890123456789012345678901X", "FK_X", true, 1, 3,
       {"warning", lengthCaption, "Der Relations-Name darf maximal 31 Zeichen lang sein"}, 1, nullptr},
      {"empty foreign-key name", "R", "  ", true, 1, 3, Error(kInvalidName), 0, "EFK_Name"},
      {"bad foreign-key name", "R", "9FK", true, 1, 3, Error(kInvalidName), 0, "EFK_Name"},
      {"foreign-key name too long", "R", "F234567890123456789012345678901X", true, 1, 3,
       {"warning", lengthCaption, "Der Relations-Name darf maximal 31 Zeichen lang sein"}, 1, nullptr},
      {"no link", "R", "FK_X", false, 0, 0, Warning(kNoLink), 2, nullptr},
      {"neither side chosen: child first", "R", "FK_X", true, 0, 0, Warning(kNoCardinality), 0, "cbChildCardinality"},
      {"parent not chosen", "R", "FK_X", true, 0, 3, Warning(kNoCardinality), 0, "cbParentCardinality"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CEntity* p = table("P");
    column(p, "A");
    CEntity* c = table("C");
    column(c, "B");
    CRelation* r = relation(p, c, false);
    open(r, p, c, true);
    // Without a link the grids stay empty, so the no-link warning can be reached.
    if (k.link) connectRows(1, 1);
    // Page 1 is shown before OK, so a case expecting page 1 shows OK stayed put and the others
    // show where it moved.
    panel(2);
    get<QLineEdit>("ERelationName")->setText(k.name);
    get<QLineEdit>("EFK_Name")->setText(k.fkName);
    // Parent index 1 is C and child index 3 is CM, a valid pair for every case but the two
    // cardinality ones.
    get<QComboBox>("cbParentCardinality")->setCurrentIndex(k.parentItem);
    get<QComboBox>("cbChildCardinality")->setCurrentIndex(k.childItem);
    messages.clear();
    click("BnOk");
    // Without a link the page offers the transfer first (no keys here: nothing to copy).
    QList<Entry> boxes = messages.entries();
    if (!k.link) {
      ASSERT_FALSE(boxes.isEmpty());
      EXPECT_EQ(boxes.takeFirst(), Question(Offer("P", "C")));
    }
    ASSERT_EQ(boxes.size(), 1) << messages.texts().join("|").toStdString();
    EXPECT_EQ(boxes[0].kind, k.box.kind);
    EXPECT_EQ(boxes[0].caption, k.box.caption);
    EXPECT_TRUE(boxes[0].text.startsWith(k.box.text)) << boxes[0].text.toStdString();
    EXPECT_EQ(page(), k.page);
    if (k.focus) {
      EXPECT_EQ(dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString(), k.focus);
    }
    EXPECT_FALSE(dialog->getAccepted());
    EXPECT_EQ(r->getAttrib_ID_Count(), 0);
    EXPECT_EQ(r->getName(), QStringLiteral("P_C"));
  }
}

// OK writes every field back. Names are trimmed, upper-cased and their inner blank becomes an
// underscore ("  neue beziehung " becomes NEUE_BEZIEHUNG, also in the field); verb phrases stay as
// typed. Combo indices become stored cardinalities one lower (2 to 1, 4 to 3), the rightTop button
// stores self position 4, and the description's line feed is stored as CR LF.
TEST_F(RelationDialog, OkWritesEveryFieldAndCleansTheNames) {
  // An existing relation of a table with itself, linked by its stored pair.
  CEntity* p = table("P");
  const int a = column(p, "A")->getObject_ID();
  const int k = column(p, "K", "INTEGER", true)->getObject_ID();
  CRelation* r = relation(p, p);
  r->add_Attrib_ID(k, a);
  r->setSelfRelationPos(2);
  r->setOnDelete(3);
  r->setRelationIdentify(1);
  project.setModified(false);
  open(r, p, p, false);
  // Stored self position 2 opens with leftBottom checked; OnDelete 3 shows as "Default".
  EXPECT_TRUE(get<QRadioButton>("RRelation_leftBottom")->isChecked());
  EXPECT_EQ(get<QComboBox>("cbOnDelete")->currentText(), QStringLiteral("Default"));
  get<QLineEdit>("ERelationName")->setText("  neue beziehung ");
  get<QLineEdit>("EFK_Name")->setText(" fk_neu ");
  get<QLineEdit>("EVerb_Phrase")->setText("hat ");
  get<QLineEdit>("EInversVerb_Phrase")->setText("gehört zu");
  get<QComboBox>("cbParentCardinality")->setCurrentIndex(2);
  get<QComboBox>("cbChildCardinality")->setCurrentIndex(4);
  get<QRadioButton>("RRelation_rightTop")->setChecked(true);
  get<QPlainTextEdit>("MemoBeschreibung")->setPlainText("eins\nzwei");
  get<QPlainTextEdit>("MemoToDo")->setPlainText("tun");
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
  EXPECT_EQ(get<QLineEdit>("ERelationName")->text(), QStringLiteral("NEUE_BEZIEHUNG"));
  EXPECT_EQ(r->getName(), QStringLiteral("NEUE_BEZIEHUNG"));
  EXPECT_EQ(r->getFK_Name(), QStringLiteral("FK_NEU"));
  EXPECT_EQ(r->getVerbPhrase(), QStringLiteral("hat "));
  EXPECT_EQ(r->getInversVerbPhrase(), QStringLiteral("gehört zu"));
  EXPECT_EQ(r->getParentCardinality(), 1);
  EXPECT_EQ(r->getChildCardinality(), 3);
  EXPECT_EQ(r->getSelfRelationPos(), 4);
  EXPECT_EQ(r->getOnDelete(), 3);
  EXPECT_EQ(r->getRelationIdentify(), 1);
  EXPECT_EQ(r->getBeschreibung(), QStringLiteral("eins\r\nzwei"));
  EXPECT_EQ(r->getToDo(), QStringLiteral("tun"));
  EXPECT_FALSE(r->getPKTransfer());
  EXPECT_EQ(names(p), QStringList({"A", "K"}));
  // The self relation's child is P itself, so its column A is now a foreign key.
  EXPECT_TRUE(p->getAttrib(0)->getForeignKey());
  EXPECT_EQ(pairs(r), (QList<std::pair<int, int>>{{k, a}}));
  EXPECT_TRUE(project.isModified());
  EXPECT_TRUE(messages.entries().isEmpty());
}

// The weak choice is forced and disabled when the child is a weak entity, and opens ticked for an
// existing weak relation. Ticking it moves the cardinality combos: parent C (index 1) becomes
// "Exakt" and child C becomes CM. The relation ends weak when chosen or forced.
TEST_F(RelationDialog, WeakChoiceAndTheChildsWeakFlagOnOk) {
  // The flag after OK: this relation as chosen, every other relation as it stands.
  const struct {
    const char* what;
    bool weakChild;      // the child is a weak entity: the choice is forced
    bool choose;         // RWeakRelation checked by the user
    bool otherWeak;      // another weak relation to the child
    bool flagBefore;
    bool flagAfter;
    bool selfUnticked = false;  // an existing self relation, marked weak, unticked by the user
  } cases[] = {
      {"chosen: set", false, true, false, false, true},
      {"not chosen, the child weak with none marked: kept", false, false, false, true, true},
      {"not chosen, another weak relation: kept", false, false, true, true, true},
      {"weak child forces it", true, false, false, false, true},
      // The dialog opened with a relation marked: the child was not weak through unmarked ones.
      {"the only weak relation, the child's with itself, unticked: cleared", false, false, false, true, false, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CEntity* p = table("P");
    column(p, "A");
    CEntity* c = table("C");
    column(c, "B");
    c->setWeakEntity(k.weakChild);
    c->setWeakByRelation(k.flagBefore);
    // Q's relation to C is filed and marked weak, so C is weak through another relation.
    if (k.otherWeak) relation(table("Q"), c)->setWeakRelation(true);
    CEntity* parent = k.selfUnticked ? c : p;
    // Only the self case files the relation and pairs B with itself; the other cases keep it new.
    CRelation* r = relation(parent, c, k.selfUnticked);
    if (k.selfUnticked) {
      r->add_Attrib_ID(c->getAttrib(0)->getObject_ID(), c->getAttrib(0)->getObject_ID());
      r->setWeakRelation(true);
    }
    messages.clear();
    open(r, parent, c, !k.selfUnticked);
    auto* weak = get<QRadioButton>("RWeakRelation");
    EXPECT_EQ(weak->isEnabled(), !k.weakChild);
    EXPECT_EQ(get<QRadioButton>("RNoWeakRelation")->isEnabled(), !k.weakChild);
    EXPECT_EQ(weak->isChecked(), k.weakChild || k.selfUnticked);
    if (k.choose) {
      get<QComboBox>("cbParentCardinality")->setCurrentIndex(1);
      get<QComboBox>("cbChildCardinality")->setCurrentIndex(1);
      weak->setChecked(true);
      EXPECT_EQ(get<QComboBox>("cbParentCardinality")->currentText(), QStringLiteral("Exakt"));
      EXPECT_EQ(get<QComboBox>("cbChildCardinality")->currentText(), QStringLiteral("CM (0, 1, oder viele)"));
    }
    if (k.selfUnticked) {
      get<QRadioButton>("RNoWeakRelation")->setChecked(true);
    } else {
      // Links A to B so OK finds a link; the self case already has its stored pair.
      connectRows(1, 1);
    }
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(r->getWeakRelation(), k.choose || k.weakChild);
    EXPECT_EQ(c->isWeakByRelation(), k.flagAfter);
  }
}

// An existing relation opens with its stored cardinalities, also where the dialog marks it weak
// because its child is weak; OK without a change keeps them, the pairs, the names as stored and
// the child's weak flag. Older files keep a weak table weak by relation with no relation marked.
TEST_F(RelationDialog, AnExistingRelationOpensAsStoredAndOkUnchangedKeepsIt) {
  // Each case sets the stored cardinalities, weak mark and name of the relation opened, and
  // whether the dialog opens with the weak choice ticked. Where it opens weak, OK stores the
  // relation as weak, while every stored cardinality, pair, column and the child's weak flag stay.
  const struct {
    const char* what;
    const char* name;
    bool self;         // the relation is one of the child with itself
    bool childWeak;    // the child is weak by relation before
    bool marked;       // the relation is marked weak
    bool otherMarked;  // another relation to the child, from a third table, is marked weak
    int parentCard, childCard;
    bool opensWeak;
  } cases[] = {
      {"a weak child with no relation marked: opens weak", "P_C", false, true, false, false, 1, 3, true},
      {"marked weak: opens weak", "P_C", false, true, true, false, 1, 3, true},
      {"another relation of the child marked weak: opens plain", "P_C", false, true, false, true, 0, 3, false},
      {"a self relation of a weak table with none marked: opens plain", "C_C", true, true, false, false, 0, 2, false},
      {"a plain child: opens plain", "P_C", false, false, false, false, 0, 2, false},
      // The transfer gives a relation a name in the letter case drawn, the edit shows it in upper case.
      {"a name in lower and upper case: kept", "Rel_P_C", false, false, false, false, 0, 2, false},
  };
  // Combo texts by index; a stored cardinality n shows item n + 1, since item 0 is "keine
  // Auswahl".
  const QStringList items = {"keine Auswahl", "C  (0 oder 1)", "Exakt", "CM (0, 1, oder viele)", "M  (1 oder viele)"};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CEntity* p = table("P");
    CAttrib* key = column(p, "ID", "INTEGER", true);
    CEntity* c = table("C");
    CAttrib* own = column(c, "LFD", "INTEGER", true);
    CAttrib* fk = column(c, "P_ID");
    fk->setForeignKey(true);
    c->setWeakByRelation(k.childWeak);
    // The child's relation from P, whose key it copies.
    CRelation* fromP = relation(p, c);
    fromP->add_Attrib_ID(key->getObject_ID(), fk->getObject_ID());
    fromP->setParentCardinality(1);
    fromP->setChildCardinality(3);
    if (k.otherMarked) {
      CEntity* q = table("Q");
      CAttrib* qKey = column(q, "QNR", "INTEGER", true);
      CAttrib* qFk = column(c, "QNR");
      qFk->setForeignKey(true);
      CRelation* fromQ = relation(q, c);
      fromQ->add_Attrib_ID(qKey->getObject_ID(), qFk->getObject_ID());
      fromQ->setWeakRelation(true);
    }
    CRelation* r = fromP;
    CEntity* parent = p;
    // In the self case the relation opened runs from C to C and pairs LFD with OBER_LFD; fromP
    // stays the relation whose key C copies.
    if (k.self) {
      CAttrib* upper = column(c, "OBER_LFD");
      upper->setForeignKey(true);
      r = relation(c, c);
      r->add_Attrib_ID(own->getObject_ID(), upper->getObject_ID());
      parent = c;
    }
    r->setParentCardinality(k.parentCard);
    r->setChildCardinality(k.childCard);
    r->setWeakRelation(k.marked);
    r->setName(k.name);
    r->setFK_Name("FK_" + r->getName());
    const QList<std::pair<int, int>> pairsBefore = pairs(r);
    const QStringList columnsBefore = names(c);

    open(r, parent, c, false);
    EXPECT_EQ(get<QRadioButton>("RWeakRelation")->isChecked(), k.opensWeak);
    EXPECT_EQ(get<QRadioButton>("RNoWeakRelation")->isChecked(), !k.opensWeak);
    auto shown = [this](const char* combo) { return get<QComboBox>(combo)->currentText().toStdString(); };
    EXPECT_EQ(shown("cbParentCardinality"), items[k.parentCard + 1].toStdString());
    EXPECT_EQ(shown("cbChildCardinality"), items[k.childCard + 1].toStdString());
    messages.clear();
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(r->getName().toStdString(), k.name);
    // OK leaves the relation name as stored, mixed case included, but stores the foreign-key name
    // upper-cased: "FK_Rel_P_C" becomes "FK_REL_P_C".
    EXPECT_EQ(r->getFK_Name().toStdString(), ("FK_" + QString::fromLatin1(k.name).toUpper()).toStdString());
    EXPECT_EQ(r->getParentCardinality(), k.parentCard);
    EXPECT_EQ(r->getChildCardinality(), k.childCard);
    EXPECT_EQ(pairs(r), pairsBefore);
    EXPECT_EQ(names(c), columnsBefore);
    EXPECT_EQ(r->getWeakRelation(), k.opensWeak);
    EXPECT_EQ(c->isWeakByRelation(), k.childWeak);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
  }
}

// A weak table's relations from other tables, marked weak or not: AUFTRAG 1:M POSTEN weak, and
// ARTIKEL 1:CM POSTEN plain, transferred for PostgreSQL (which marks the first weak) or read from a
// file that marks no relation, as older files keep a weak table. A plain relation made, confirmed
// or deleted leaves POSTEN weak with the key of every relation from another table; unticking the
// weak choice, or deleting the last such relation, makes it a plain table.
namespace {

// Where the model comes from: a transfer of a drawn diagram, or the file UnmarkedFile writes.
enum class Weakly { kTransferred, kFile };

// The file's model: the columns and pairs the transfer makes, no relation marked weak.
QByteArray UnmarkedFile() {
  // Key columns are NOT NULL keys; copies are foreign keys carrying their relation number, parent
  // column and parent table. Object IDs: tables 1 to 3, columns 11 to 33, relations 41 and 42.
  auto key = [](std::int32_t id, const char* name) {
    return dbl::Attrib{.id = id, .name = name, .notNull = true, .primaryKey = true};
  };
  auto copy = [](std::int32_t id, const char* name, std::int32_t relation, std::int32_t parentColumn,
                 std::int32_t parent) {
    return dbl::Attrib{.id = id, .name = name, .foreignKey = true, .relationId = relation, .fkAttribId = parentColumn,
                       .fkEntityId = parent};
  };
  // Every relation runs into table 3, POSTEN, from a parent with cardinality 1, with one pair in
  // slot 0 and the transfer flag.
  auto relation = [](std::int32_t id, const char* name, std::int32_t parent, std::int32_t parentColumn,
                     std::int32_t childColumn, std::int32_t childCard) {
    dbl::Relation r;
    r.id = id;
    r.name = name;
    r.fkName = QString("FK_") + name;
    r.parentCard = 1;
    r.childCard = childCard;
    r.parentId = parent;
    r.childId = 3;
    r.count = 1;
    r.pairSlots[0] = {parentColumn, childColumn};
    r.pkTransfer = true;
    return r;
  };
  dbl::Model m;
  m.tables = {dbl::Table{.id = 1, .name = "AUFTRAG", .kurzName = "AUFTRAG", .pkName = "PK_AUFTRAG",
                         .attribs = {key(11, "ANR")}},
              dbl::Table{.id = 2, .name = "ARTIKEL", .kurzName = "ARTIKEL", .pkName = "PK_ARTIKEL",
                         .attribs = {key(21, "ARTNR")}},
              dbl::Table{.id = 3, .name = "POSTEN", .kurzName = "POSTEN", .pkName = "PK_POSTEN",
                         .weakByRelation = true,
                         .attribs = {key(31, "PNR"), copy(32, "ANR", 41, 11, 1), copy(33, "ARTNR", 42, 21, 2)}}};
  m.relations = {relation(41, "AUFTRAG_POSTEN", 1, 11, 32, 3), relation(42, "ARTIKEL_POSTEN", 2, 21, 33, 2)};
  dbl::Project record;
  // The stored counter is set above every ID the file uses.
  record.counter = 100;
  return dbl::File(8, record, m).bytes();
}

}  // namespace

TEST_F(RelationDialog, AWeakTableKeepsItsKeyThroughPlainRelationsTillTheyAreGone) {
  // The steps: a new plain relation from LAGER, whose key LNR joins POSTEN's key and, deleted
  // again, leaves it; ARTIKEL_POSTEN opened and confirmed; AUFTRAG_POSTEN's weak choice unticked;
  // ARTIKEL_POSTEN deleted; and both relations deleted, the identifying one last.
  enum Step { kNewPlain, kNewPlainDeleted, kPlainConfirmed, kWeakUnticked, kPlainDeleted, kLastDeleted };
  const struct {
    const char* what;
    Step step;
    bool opensWeakTransferred, opensWeakFromFile;  // the dialog of an existing relation
    bool weakAfter;
    const char* key;
  } cases[] = {
      {"a new plain relation from another table", kNewPlain, false, false, true,
       "PRIMARY KEY (PNR, ANR, ARTNR, LNR)"},
      {"that relation deleted again", kNewPlainDeleted, false, false, true, "PRIMARY KEY (PNR, ANR, ARTNR)"},
      {"the plain relation confirmed", kPlainConfirmed, false, true, true, "PRIMARY KEY (PNR, ANR, ARTNR)"},
      {"the weak choice unticked", kWeakUnticked, true, true, false, "PRIMARY KEY (PNR)"},
      {"the plain relation deleted", kPlainDeleted, false, false, true, "PRIMARY KEY (PNR, ANR)"},
      {"the last relation from another table deleted", kLastDeleted, false, false, false, "PRIMARY KEY (PNR)"},
  };
  ScopedDefDir defs;
  const QString path = TestEnvironment::Root() + "weak-unmarked.dbl";
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(UnmarkedFile());
  }
  // Each step runs on a fresh model from each source, so no step builds on another.
  for (const Weakly source : {Weakly::kTransferred, Weakly::kFile}) {
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(source == Weakly::kTransferred ? "transferred: " : "from a file: ") + k.what);
      transfer::Transferred made;
      L::CProject read;
      L::CProject* p = &read;
      if (source == Weakly::kTransferred) {
        K::CProject diagram;
        diagram::Builder b(diagram);
        K::CEntity* auftrag = b.entity("Auftrag", {diagram::Key("ANR")});
        K::CEntity* posten = b.entity("Posten", {diagram::Key("PNR")});
        b.relation(auftrag, posten, diagram::One, diagram::M, true);
        b.relation(b.entity("Artikel", {diagram::Key("ARTNR")}), posten, diagram::One, diagram::CM);
        made = transfer::Transfer(diagram, "postgre_sql.def");
        ASSERT_EQ(made.said, transfer::Success());
        p = &made.target->p();
      } else {
        ASSERT_TRUE(read.OpenFile(path));
      }
      L::CModell& m = *p->getModell();
      auto named = [&m](const char* name) {
        for (CEntity* t : m.getEntityList()) {
          if (t->getName() == name) return t;
        }
        return static_cast<CEntity*>(nullptr);
      };
      auto relationNamed = [&m](const char* name) {
        for (CRelation* r : m.getRelationList()) {
          if (r->getName() == name) return r;
        }
        return static_cast<CRelation*>(nullptr);
      };
      CEntity* posten = named("POSTEN");
      CRelation* identifying = relationNamed("AUFTRAG_POSTEN");
      CRelation* plain = relationNamed("ARTIKEL_POSTEN");
      ASSERT_TRUE(posten && identifying && plain);
      // Both sources start alike: POSTEN weak by relation, its key clause naming its own key and
      // both copies.
      ASSERT_TRUE(posten->isWeakByRelation());
      ASSERT_EQ(sscript::KeyClause(m, *posten), "PRIMARY KEY (PNR, ANR, ARTNR)");
      messages.clear();

      switch (k.step) {
        case kNewPlain:
        case kNewPlainDeleted: {
          // LAGER is added through the project, and the relation is opened as new before it is
          // filed; the transfer names its copy LNR.
          auto lager = std::make_unique<CEntity>("LAGER", true, p, p->getCounter());
          auto lnr = std::make_unique<CAttrib>(p->getDataBase_TypListe(), "LNR", p->getCounter());
          lnr->setDBS_DataTyp("INTEGER", 0, 0);
          lnr->setPrimaryKey(true);
          lager->addAttrib(std::move(lnr));
          CEntity* parent = p->AddEntity(std::move(lager));
          auto r = std::make_unique<CRelation>(p, "LAGER_POSTEN", p->getCounter());
          r->setFK_Name("FK_LAGER_POSTEN");
          r->setParentEntity_ID(parent->getObject_ID());
          r->setChildEntity_ID(posten->getObject_ID());
          open(*p, r.get(), parent, posten, true);
          messages.answerText("LNR");
          transfer();
          click("BnOk");
          ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
          // The dialog has already written the pair into the unfiled relation; AddRelation then
          // files it, and the second step deletes it again.
          CRelation* filed = p->AddRelation(std::move(r));
          if (k.step == kNewPlainDeleted) m.DeleteCObject(filed, false);
          break;
        }
        case kPlainConfirmed:
        case kWeakUnticked: {
          const bool untick = k.step == kWeakUnticked;
          CRelation* r = untick ? identifying : plain;
          // Opened as stored: from the file, where no relation is marked, the plain relation opens
          // weak; from the transfer, only the identifying one does.
          open(*p, r, named(untick ? "AUFTRAG" : "ARTIKEL"), posten, false);
          EXPECT_EQ(get<QRadioButton>("RWeakRelation")->isChecked(),
                    source == Weakly::kTransferred ? k.opensWeakTransferred : k.opensWeakFromFile);
          if (untick) get<QRadioButton>("RNoWeakRelation")->setChecked(true);
          click("BnOk");
          ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
          break;
        }
        case kPlainDeleted:
          m.DeleteCObject(plain, false);
          break;
        case kLastDeleted:
          m.DeleteCObject(plain, false);
          // With the plain relation gone POSTEN is still weak through AUFTRAG_POSTEN; only
          // deleting that one makes it plain.
          EXPECT_TRUE(posten->isWeakByRelation());
          m.DeleteCObject(identifying, false);
          break;
      }
      EXPECT_EQ(posten->isWeakByRelation(), k.weakAfter);
      EXPECT_EQ(sscript::KeyClause(m, *posten).toStdString(), k.key);
    }
  }
}

// The weak chain WERK -> HALLE -> PLATZ, transferred or drawn with this dialog, edited through the
// relation and table dialogs: a column that leaves its table takes every pair naming it along,
// and the copies made from it down the chain; HALLE_PLATZ's dialog then opens without a word.
TEST_F(RelationDialog, AWeakChainKeepsNoPairOfAColumnThatLeft) {
  // The model comes from chain::Transferred or from two relations drawn in this dialog; each row
  // of chain::Rows then applies one edit and gives the pairs, keys and check message expected
  // after it.
  enum class Source { kTransferred, kDrawn };
  ScopedDefDir defs;
  // The dialogs the model opens, as the user works them.
  TestDialogService dialogs;
  // The offer taken where the relation opens without a link, else "DisConnect"; the key
  // transferred again under its names, OK.
  dialogs.relation = [this](L::CProject& in, CRelation& r, CEntity* parent, CEntity* child, CCounter&, bool) {
    open(in, &r, parent, child, false);
    const bool linked = dialog->links()->linkCount() > 0;
    messages.answerYesNo(true);
    if (!linked) {
      for (const QString& name : chain::KeyNames(*parent)) messages.answerText(name);
    }
    panel(3);
    if (linked) {
      click("BnDisConnect");
      for (const QString& name : chain::KeyNames(*parent)) messages.answerText(name);
      transfer();
    }
    click("BnOk");
    return dialog->getAccepted();
  };
  bool replace = false;
  // Stands in for the table dialog: WNR is deleted, and WERKNR is added as a key column only for
  // the row that replaces the parent's key.
  dialogs.entity = [this, &replace](L::CProject& in, CEntity& t, const QList<CEntity*>& all, CCounter& counter) {
    return deleteColumnInTableDialog(in, t, all, counter, "WNR", replace ? "WERKNR" : "");
  };
  for (const Source source : {Source::kTransferred, Source::kDrawn}) {
    for (const chain::Row& row : chain::Rows()) {
      SCOPED_TRACE(std::string(source == Source::kTransferred ? "transferred: " : "drawn: ") + row.what);
      replace = row.edit == chain::Edit::kParentKeyReplaced;
      transfer::Transferred made;
      sscript::Target drawn("postgre_sql.def");
      L::CProject* p = &drawn.p();
      if (source == Source::kTransferred) {
        made = chain::Transferred();
        ASSERT_EQ(made.said, transfer::Success());
        p = &made.target->p();
      } else {
        auto table = [p](const char* name, const char* key) {
          CEntity* t = p->AddEntity(std::make_unique<CEntity>(name, true, p, p->getCounter()));
          t->setPKName(QString("PK_") + name);
          auto a = std::make_unique<CAttrib>(p->getDataBase_TypListe(), key, p->getCounter());
          a->setDBS_DataTyp("INTEGER", 0, 0);
          a->setPrimaryKey(true);
          a->setNotNull(true);
          t->addAttrib(std::move(a));
          return t;
        };
        CEntity* werk = table("WERK", "WNR");
        auto ort = std::make_unique<CAttrib>(p->getDataBase_TypListe(), "ORT", p->getCounter());
        ort->setDBS_DataTyp("CHARACTER VARYING", 40, 0);
        werk->addAttrib(std::move(ort));
        CEntity* halle = table("HALLE", "HNR");
        CEntity* platz = table("PLATZ", "PLNR");
        // Drawn weak, the parent's key transferred as proposed.
        auto draw = [&](CEntity* parent, CEntity* child, const QStringList& names) {
          auto r = std::make_unique<CRelation>(p, parent->getName() + "_" + child->getName(), p->getCounter());
          r->setFK_Name("FK_" + r->getName());
          r->setParentEntity_ID(parent->getObject_ID());
          r->setChildEntity_ID(child->getObject_ID());
          open(*p, r.get(), parent, child, true);
          get<QRadioButton>("RWeakRelation")->setChecked(true);
          for (const QString& name : names) messages.answerText(name);
          transfer();
          click("BnOk");
          EXPECT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
          p->AddRelation(std::move(r));
        };
        // The weak choice is ticked before each transfer, and the answers are the parent's key
        // names in order: WNR for HALLE, then HNR and WNR for PLATZ.
        draw(werk, halle, {"WNR"});
        draw(halle, platz, {"HNR", "WNR"});
      }
      L::CModell& m = *p->getModell();
      // Both sources must reach the same pairs and keys and an empty check before the edit.
      ASSERT_EQ(chain::Pairs(m), chain::kBefore);
      ASSERT_EQ(chain::Keys(m),
                "WERK: PRIMARY KEY (WNR) | HALLE: PRIMARY KEY (HNR, WNR) | PLATZ: PRIMARY KEY (PLNR, HNR, WNR)");
      ASSERT_EQ(chain::Check(*p), "");
      messages.clear();

      chain::Make(row.edit, m);
      EXPECT_EQ(chain::Pairs(m), row.pairs);
      EXPECT_EQ(chain::Keys(m), row.keys);
      EXPECT_EQ(chain::Check(*p), row.check);
      messages.clear();
      // Opening HALLE_PLATZ after the edit must report nothing, not even a missing column for a
      // pair left behind.
      open(*p, chain::Relation(m, "HALLE_PLATZ"), chain::Table(m, "HALLE"), chain::Table(m, "PLATZ"), false);
      EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
      dialog.reset();
    }
  }
}

// GEBAEUDE (key PLZ, NR) -FUEHRT-> FILIALE (key PREIS; NAME), weak, drawn with this dialog, the key
// transferred as GEBAEUDE_PLZ and NR; FILIALE -FILIALE_GEBAEUDE-> GEBAEUDE copies FILIALE's whole
// key back as PREIS, GEBAEUDE_PLZ and FILIALE_NR. "DisConnect" in FUEHRT's dialog takes FILIALE's
// copies out, and OK takes GEBAEUDE's copies of them along: a link from one is refused with a
// notice naming it, and OK stores every link the list shows, also through save and reopen.
TEST_F(RelationDialog, NoLinkFromAParentColumnThatGoesWithTheRemovedForeignKey) {
  // backWeak makes GEBAEUDE weak through FILIALE_GEBAEUDE; transferFirst tries the key transfer
  // once before Connect.
  const struct {
    const char* what;
    bool backWeak;          // FILIALE_GEBAEUDE weak: GEBAEUDE's key holds the copies
    bool transferFirst;     // "Primärschlüssel übertragen" tried before Connect
    const char* refused;    // the parent column Connect tries with NAME first
  } cases[] = {
      {"FILIALE_NR linked to NAME", false, false, "FILIALE_NR"},
      {"GEBAEUDE_PLZ linked to NAME", false, false, "GEBAEUDE_PLZ"},
      {"the key transferred with the copies in it, then FILIALE_NR linked", true, true, "FILIALE_NR"},
  };
  // The warning that refuses a parent column which the removal of the foreign key will take along.
  const auto leaving = [](const char* column) {
    return Warning(QStringLiteral("Das Parent-Attribut %1 wird mit dem entfernten Fremdschlüssel gelöscht")
                       .arg(QString::fromUtf8(column)));
  };
  ScopedDefDir defs;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    sscript::Target target("postgre_sql.def");
    L::CProject* p = &target.p();
    auto table = [p](const char* name, std::initializer_list<std::pair<const char*, bool>> columns) {
      CEntity* t = p->AddEntity(std::make_unique<CEntity>(name, true, p, p->getCounter()));
      t->setPKName(QString("PK_") + name);
      for (const auto& [column, key] : columns) {
        auto a = std::make_unique<CAttrib>(p->getDataBase_TypListe(), column, p->getCounter());
        a->setDBS_DataTyp("INTEGER", 0, 0);
        a->setPrimaryKey(key);
        a->setNotNull(key);
        t->addAttrib(std::move(a));
      }
      return t;
    };
    CEntity* gebaeude = table("GEBAEUDE", {{"PLZ", true}, {"NR", true}});
    CEntity* filiale = table("FILIALE", {{"PREIS", true}, {"NAME", false}});
    {
      auto fuehrt = std::make_unique<CRelation>(p, "FUEHRT", p->getCounter());
      fuehrt->setFK_Name("FK_FUEHRT");
      fuehrt->setParentEntity_ID(gebaeude->getObject_ID());
      fuehrt->setChildEntity_ID(filiale->getObject_ID());
      open(*p, fuehrt.get(), gebaeude, filiale, true);
      get<QRadioButton>("RWeakRelation")->setChecked(true);
      messages.answerText("GEBAEUDE_PLZ");
      messages.answerText("NR");
      transfer();
      click("BnOk");
      ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
      // FILIALE's key now holds PREIS and the copies GEBAEUDE_PLZ and NR.
      p->AddRelation(std::move(fuehrt));
    }
    QStringList filialeKey;
    for (const CAttrib* a : L::KeyColumns(*filiale)) filialeKey << a->getName();
    ASSERT_EQ(filialeKey, QStringList({"PREIS", "GEBAEUDE_PLZ", "NR"}));
    {
      // The copies as the key transfer makes them; GEBAEUDE's own NR takes FILIALE_NR for its name.
      auto back = std::make_unique<CRelation>(p, "FILIALE_GEBAEUDE", p->getCounter());
      back->setFK_Name("FK_FILIALE_GEBAEUDE");
      back->setParentEntity_ID(filiale->getObject_ID());
      back->setChildEntity_ID(gebaeude->getObject_ID());
      back->setWeakRelation(k.backWeak);
      gebaeude->setWeakByRelation(k.backWeak);
      const QStringList copyNames{"PREIS", "GEBAEUDE_PLZ", "FILIALE_NR"};
      // Indexes copyNames in the order KeyColumns lists FILIALE's key: PREIS, GEBAEUDE_PLZ, NR.
      qsizetype i = 0;
      for (const CAttrib* key : L::KeyColumns(*filiale)) {
        auto copy = std::make_unique<CAttrib>(p->getDataBase_TypListe(), copyNames[i++], p->getCounter());
        const QString name = copy->getName();
        // Assign copies the key column's settings, so the object ID and the chosen name are set
        // again after it; MakeKeyCopy then marks it a copy of that key for FILIALE_GEBAEUDE.
        copy->Assign(*key);
        copy->setObject_ID(p->getCounter()->getNext());
        copy->setName(name);
        L::MakeKeyCopy(*p->getDataBase_TypListe(), *copy, *key, filiale->getObject_ID(), back->getObject_ID(), false);
        back->add_Attrib_ID(key->getObject_ID(), copy->getObject_ID());
        gebaeude->addAttrib(std::move(copy));
      }
      back->setPKTransfer(true);
      p->AddRelation(std::move(back));
    }
    L::CModell& m = *p->getModell();
    ASSERT_EQ(chain::Pairs(m), "FUEHRT: NR>NR PLZ>GEBAEUDE_PLZ | FILIALE_GEBAEUDE: GEBAEUDE_PLZ>GEBAEUDE_PLZ "
                               "NR>FILIALE_NR PREIS>PREIS");
    // Broken describes nothing while the model's invariants hold.
    ASSERT_EQ(invariants::Broken(m).what, "");

    messages.clear();
    open(*p, chain::Relation(m, "FUEHRT"), gebaeude, filiale, false);
    panel(3);
    messages.answerYesNo(true);
    click("BnDisConnect");
    EXPECT_EQ(messages.entries(), QList<Entry>({Question("Wollen Sie wirklich alle Fremdschlüssel entfernen?")}));
    // The parent grid lists GEBAEUDE's five columns; the working copy of FILIALE has lost the two
    // copies FUEHRT made.
    const QStringList parentRows{"PLZ", "NR", "PREIS", "GEBAEUDE_PLZ", "FILIALE_NR"};
    ASSERT_EQ(cells("GrdParent_Attrib", 3), parentRows);
    ASSERT_EQ(cells("GrdChild_Attrib", 4), QStringList({"PREIS", "NAME"}));
    if (k.transferFirst) {
      messages.clear();
      transfer();
      // The transfer refuses too, naming GEBAEUDE_PLZ: GEBAEUDE's PREIS copies FILIALE's own
      // PREIS, which stays, while GEBAEUDE_PLZ copies a column DisConnect removed.
      EXPECT_EQ(messages.entries(), QList<Entry>({leaving("GEBAEUDE_PLZ")}));
      EXPECT_EQ(cells("GrdChild_Attrib", 4), QStringList({"PREIS", "NAME"}));
      EXPECT_FALSE(dialog->links()->getPKTransfer());
    }
    messages.clear();
    // Rows count from 1, so the refused column's row is its index in parentRows plus one; child
    // row 2 is NAME.
    connectRows(static_cast<int>(parentRows.indexOf(k.refused)) + 1, 2);
    EXPECT_EQ(messages.entries(), QList<Entry>({leaving(k.refused)}));
    EXPECT_EQ(cells("Grid", 1), QStringList({""}));
    EXPECT_EQ(cells("GrdChild_Attrib", 0), QStringList({"", ""}));
    EXPECT_EQ(cells("GrdChild_Attrib", 2), QStringList({"", ""}));
    // GEBAEUDE's own key column stays: its link is taken.
    messages.clear();
    // Row 1 is PLZ, GEBAEUDE's own key column, which no removal touches.
    connectRows(1, 2);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(cells("Grid", 1), QStringList({"PLZ"}));
    EXPECT_EQ(cells("Grid", 2), QStringList({"NAME"}));
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    dialog.reset();

    const std::int32_t plz = gebaeude->getAttrib(0)->getObject_ID();
    const std::int32_t gebaeudeId = gebaeude->getObject_ID();
    for (const bool reopened : {false, true}) {
      SCOPED_TRACE(reopened ? "saved and reopened" : "after OK");
      // Saving and reopening must give the same model as OK did.
      if (reopened) target.reopen(TestEnvironment::Root() + "fuehrt-relinked.dbl");
      L::CModell& now = target.model();
      // A file keeps the relations in an order of its own.
      QStringList relations = QString::fromStdString(chain::Pairs(now)).split(" | ");
      relations.sort();
      EXPECT_EQ(relations, QStringList({"FILIALE_GEBAEUDE: PREIS>PREIS", "FUEHRT: PLZ>NAME"}));
      EXPECT_EQ(names(chain::Table(now, "GEBAEUDE")), QStringList({"PLZ", "NR", "PREIS"}));
      const CEntity* f = chain::Table(now, "FILIALE");
      ASSERT_EQ(names(f), QStringList({"PREIS", "NAME"}));
      const CAttrib* name = f->getAttrib(1);
      // NAME is the new pair's foreign key and refers to GEBAEUDE's PLZ.
      EXPECT_TRUE(name->getForeignKey());
      EXPECT_EQ(name->getForeignKey_Entity_ID(), gebaeudeId);
      EXPECT_EQ(name->getForeignKey_Attrib_ID(), plz);
      const invariants::Finding broken = invariants::Broken(now);
      EXPECT_EQ(broken.kind + ": " + broken.what, ": ");
    }
  }
}

// FILIALE's key column FILNR retyped INTEGER -> BIGINT in its table dialog, with or without its
// key tick: BESCHAEFTIGT's dialog says the types differ, and OK without a change keeps every
// pair, so the check names the relation. Undoing the link there ends the foreign key for good.
TEST_F(RelationDialog, AKeyRetypedUnderItsRelationsKeepsEveryPairTillTheLinkIsUndone) {
  // Each case gives whether the relation made the copies, whether FILNR loses its key tick, the
  // check message after an unchanged OK, and the pairs, ANGESTELLTER's marks and check message
  // once the link is undone. A mark "*" stands for a column that is a foreign key or carries a
  // relation number.
  const struct {
    const char* what;
    bool made;    // the relation made the child's copies, else they were linked by hand
    bool untick;  // FILNR leaves FILIALE's key as well
    const char* checkUnchanged;
    const char* pairsUndone;  // after "DisConnect" (and the key transferred again where it made them), OK
    const char* childUndone;
    const char* checkUndone;
    QStringList keys = {"FIRMA", "FILNR"};  // FILIALE's
  } cases[] = {
      {"made, key unticked", true, true, "key BESCHAEFTIGT", "FIRMA>FIRMA", "PERSNR FIRMA*", "key FILIALE_FK_FUEHRT"},
      {"made, key kept", true, false, "type BESCHAEFTIGT FILNR", "FILNR>FILNR FIRMA>FIRMA", "PERSNR FIRMA* FILNR*",
       "type FILIALE_FK_FUEHRT FILNR"},
      {"linked by hand, key unticked", false, true, "key BESCHAEFTIGT", "FIRMA>FIRMA", "PERSNR FIRMA* FILNR",
       "key FILIALE_FK_FUEHRT"},
      {"linked by hand, key kept", false, false, "type BESCHAEFTIGT FILNR", "FIRMA>FIRMA", "PERSNR FIRMA* FILNR",
       "key BESCHAEFTIGT"},
      // No other pair to keep the pair list from being empty: still no transfer offer.
      {"made, one-column key kept", true, false, "type BESCHAEFTIGT FILNR", "FILNR>FILNR", "PERSNR FILNR*",
       "type FILIALE_FK_FUEHRT FILNR", {"FILNR"}},
  };
  ScopedDefDir defs;
  TestDialogService dialogs;
  bool untick = false;
  // FILIALE's dialog: FILNR opened, retyped, its key tick as the case says, OK and OK.
  dialogs.entity = [&](L::CProject& in, CEntity& t, const QList<CEntity*>& all, CCounter& counter) {
    TFL_CEntityEinst table;
    table.Prepare(in, t, all, counter);
    table.show();
    TOroGrid* grid = table.findChild<TOroGrid*>("GridAttrib");
    for (int r = 1; r < grid->RowCount(); ++r) {
      if (grid->Cells(2, r) == "FILNR") grid->setCurrentCell(r, 2);
    }
    QString seen;
    AnswerNextModal("BnOk", &seen, [untick](QWidget* w) {
      auto* types = w->findChild<QComboBox*>("cbDataTypen");
      types->setCurrentIndex(types->findText("BIGINT"));
      if (untick) w->findChild<QCheckBox*>("cPrimaryKey")->setChecked(false);
    });
    table.findChild<QPushButton*>("BnAttrib_Edit")->click();
    EXPECT_EQ(seen, "FL_AttribEinst");
    QTest::mouseClick(table.findChild<QPushButton*>("BnOk"), Qt::LeftButton);
    EXPECT_TRUE(table.getConfirmed());
    return table.takeResult();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    untick = c.untick;
    sscript::Target target("postgre_sql.def");
    L::CProject& p = target.p();
    L::CModell& m = *p.getModell();
    auto table = [&p](const char* name, const QStringList& keys) {
      CEntity* t = p.AddEntity(std::make_unique<CEntity>(name, true, &p, p.getCounter()));
      t->setPKName(QString("PK_") + name);
      for (const QString& key : keys) {
        auto a = std::make_unique<CAttrib>(p.getDataBase_TypListe(), key, p.getCounter());
        a->setDBS_DataTyp("INTEGER", 0, 0);
        a->setPrimaryKey(true);
        a->setNotNull(true);
        t->addAttrib(std::move(a));
      }
      return t;
    };
    CEntity* filiale = table("FILIALE", c.keys);
    CEntity* angestellter = table("ANGESTELLTER", {"PERSNR"});
    CEntity* fuehrt = table("FUEHRT", {"FNR"});
    // Relates FILIALE to child with cardinalities 1 and 2, giving the child an INTEGER copy of
    // each FILIALE key column and a pair for it. A made copy carries the relation's number, a
    // hand-linked one kHandLinked.
    auto relate = [&](const char* name, CEntity* child) {
      auto r = std::make_unique<CRelation>(&p, name, p.getCounter());
      r->setFK_Name(QString("FK_") + name);
      r->setParentEntity_ID(filiale->getObject_ID());
      r->setChildEntity_ID(child->getObject_ID());
      r->setParentCardinality(1);
      r->setChildCardinality(2);
      r->setPKTransfer(c.made);
      CRelation* filed = p.AddRelation(std::move(r));
      for (int i = 0; i < c.keys.size(); ++i) {
        const CAttrib* key = filiale->getAttrib(i);
        auto a = std::make_unique<CAttrib>(p.getDataBase_TypListe(), key->getName(), p.getCounter());
        a->setDBS_DataTyp("INTEGER", 0, 0);
        a->setNotNull(true);
        a->setForeignKey(true);
        a->setRelation_ID(c.made ? filed->getObject_ID() : CAttrib::kHandLinked);
        a->setForeignKey_Entity_ID(filiale->getObject_ID());
        a->setForeignKey_Attrib_ID(key->getObject_ID());
        filed->add_Attrib_ID(key->getObject_ID(), child->addAttrib(std::move(a))->getObject_ID());
      }
      return filed;
    };
    CRelation* beschaeftigt = relate("BESCHAEFTIGT", angestellter);
    relate("FILIALE_FK_FUEHRT", fuehrt);
    // Names each pair parent>child through FILIALE and ANGESTELLTER, so it serves BESCHAEFTIGT
    // only; a column not found shows as "?".
    auto pairsOf = [&](const CRelation* r) {
      QStringList out;
      for (int i = 0; i < r->getAttrib_ID_Count(); ++i) {
        const CAttrib* from = filiale->findCAttrib_Object_ID(r->getParent_Attrib_ID(i));
        const CAttrib* to = angestellter->findCAttrib_Object_ID(r->getChild_Attrib_ID(i));
        out << (from ? from->getName() : "?") + ">" + (to ? to->getName() : "?");
      }
      out.sort();
      return out.join(' ').toStdString();
    };
    auto marks = [](const CEntity* t) {
      QStringList out;
      for (int i = 0; i < t->getAttribCount(); ++i) {
        const CAttrib* a = t->getAttrib(i);
        const bool marked = a->getForeignKey() || a->getRelation_ID() != 0;
        out << a->getName() + (marked ? "*" : "");
      }
      return out.join(' ').toStdString();
    };
    // Shortens the check's two known messages to "key RELATION" and "type RELATION COLUMN". The
    // separator replaced, "\r\nAttribut: ", is 12 characters: CR, LF, eight letters, colon and
    // blank.
    auto check = [&p]() -> std::string {
      const std::string said = chain::Check(p);
      const std::string key = "Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\nRelation: ";
      const std::string type = "Der Datentyp des Fremdschlüssel-Attributs passt nicht zum Parent-Attribut\r\nRelation: ";
      if (said.rfind(key, 0) == 0) return "key " + said.substr(key.size());
      if (said.rfind(type, 0) == 0) {
        std::string rest = said.substr(type.size());
        rest.replace(rest.find("\r\nAttribut: "), 12, " ");
        return "type " + rest;
      }
      return said;
    };
    ASSERT_EQ(check(), "");
    filiale->Edit();
    const CAttrib* filnr = filiale->getAttrib(static_cast<int>(c.keys.indexOf("FILNR")));
    ASSERT_EQ(filnr->getDataTypName(), "BIGINT");
    ASSERT_EQ(filnr->getPrimaryKey(), !c.untick);

    messages.clear();
    open(p, beschaeftigt, filiale, angestellter, false);
    // Opening reports the type difference at once; the link list still shows every key.
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_TRUE(messages.entries()[0].text.startsWith("Die beiden Attribute müssen den gleichen Datentyp haben"));
    EXPECT_EQ(cells("Grid", 1), c.keys);
    // The pair stands linked: no transfer is offered.
    panel(3);
    EXPECT_EQ(messages.entries().size(), 1) << messages.texts().join("|").toStdString();
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    QStringList kept;
    for (const QString& key : c.keys) kept << key + ">" + key;
    kept.sort();
    EXPECT_EQ(pairsOf(beschaeftigt), kept.join(' ').toStdString());
    EXPECT_EQ(marks(angestellter), ("PERSNR " + c.keys.join("* ") + "*").toStdString());
    EXPECT_EQ(check(), c.checkUnchanged);

    messages.clear();
    open(p, beschaeftigt, filiale, angestellter, false);
    panel(3);
    // For made copies DisConnect removes them after the yes, and the transfer copies the remaining
    // keys again, FILNR only while it stays a key. For hand links only row 2, FILNR's link, is
    // removed.
    if (c.made) {
      messages.answerYesNo(true);
      click("BnDisConnect");
      for (const QString& key : c.keys) {
        if (key != "FILNR" || !c.untick) messages.answerText(key);
      }
      transfer();
    } else {
      get<TOroGrid>("Grid")->setRow(2);
      click("BnDisConnect");
    }
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(pairsOf(beschaeftigt), c.pairsUndone);
    EXPECT_EQ(marks(angestellter), c.childUndone);
    // FILIALE_FK_FUEHRT is left alone: its copies keep their marks.
    EXPECT_EQ(marks(fuehrt), ("FNR " + c.keys.join("* ") + "*").toStdString());
    EXPECT_EQ(check(), c.checkUndone);
    // Deleting the relation leaves no mark behind.
    m.DeleteCObject(beschaeftigt, false);
    // Deleting the relation removes made copies entirely; hand-linked columns stay, unmarked.
    EXPECT_EQ(marks(angestellter), c.made ? "PERSNR" : ("PERSNR " + c.keys.join(' ')).toStdString());
    dialog.reset();
    messages.clear();
  }
}

// KUNDE's only key column deleted in its table dialog and a new key column KNR added there:
// ERTEILT has no pair left, and the check names it. Its dialog opens as "DisConnect" leaves a
// relation, so the offer, "Primärschlüssel übertragen" or "Connect" link KNR, OK is taken and
// the check passes. A relation an older file holds pairless under the transfer flag opens so too.
// OK pressed at once makes the offer; where it links, the dialog stays open on the new link
// without the notice asking for one, and the next OK stores it.
TEST_F(RelationDialog, ARelationThatLostItsLastPairIsLinkedAgainInItsDialog) {
  // Ways to link again: take the offer, run the key transfer, Connect by hand, or press OK at once
  // so that OK makes the offer, its name question answered or cancelled.
  enum class Way { kOffer, kTransfer, kConnect, kOkAtOnce, kOkAtOnceCancelled };
  // The pair an older file can hold, with a column that left: neither column, or only the child's.
  enum class Stored { kNone, kBothGone, kChildGone };
  const struct {
    const char* what;
    Way way;
    bool storedFlag;  // the flag set again, as an older file can hold it
    Stored storedPair;
  } cases[] = {
      {"the offer", Way::kOffer, false, Stored::kNone},
      {"the key transfer", Way::kTransfer, false, Stored::kNone},
      {"Connect", Way::kConnect, false, Stored::kNone},
      {"the offer, flag stored", Way::kOffer, true, Stored::kNone},
      {"the offer, pair and flag stored", Way::kOffer, true, Stored::kBothGone},
      {"the offer, pair of the present key and a gone column, flag stored", Way::kOffer, true, Stored::kChildGone},
      {"OK at once, the offer", Way::kOkAtOnce, false, Stored::kNone},
      {"OK at once, the offer's name question cancelled", Way::kOkAtOnceCancelled, false, Stored::kNone},
  };
  ScopedDefDir defs;
  TestDialogService dialogs;
  // KUNDE's dialog: KUNDENNR deleted, KNR added as an INTEGER key column, OK.
  dialogs.entity = [this](L::CProject& in, CEntity& t, const QList<CEntity*>& all, CCounter& counter) {
    return deleteColumnInTableDialog(in, t, all, counter, "KUNDENNR", "KNR");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The column Connect takes, added in AUFTRAG's dialog.
    transfer::Transferred made = KundeErteiltAuftrag(c.way == Way::kConnect);
    ASSERT_NE(made.target, nullptr);
    L::CProject& p = made.target->p();
    L::CModell& m = *p.getModell();
    CEntity* k = chain::Table(m, "KUNDE");
    CEntity* a = chain::Table(m, "AUFTRAG");
    CRelation* r = chain::Relation(m, "ERTEILT");
    ASSERT_EQ(chain::Pairs(m), "ERTEILT: KUNDENNR>KUNDENNR");

    // The IDs are read before the edit removes those columns.
    const std::int32_t goneParent = k->getAttrib(0)->getObject_ID();
    const std::int32_t goneChild = r->getChild_Attrib_ID(0);
    // Edit runs deleteColumnInTableDialog: KUNDENNR goes and KNR is added as an INTEGER key.
    k->Edit();
    ASSERT_EQ(names(k), QStringList({"NAME", "UMSATZ", "KNR"}));
    EXPECT_EQ(chain::Pairs(m), "ERTEILT:");
    EXPECT_EQ(chain::Check(p), "Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\nRelation: ERTEILT");
    EXPECT_FALSE(r->getPKTransfer());
    // The stored cases put back what an older file can hold: the flag, and a pair whose columns
    // are gone, both or only the child's.
    if (c.storedFlag) r->setPKTransfer(true);
    if (c.storedPair == Stored::kBothGone) r->add_Attrib_ID(goneParent, goneChild);
    if (c.storedPair == Stored::kChildGone) r->add_Attrib_ID(k->getAttrib(2)->getObject_ID(), goneChild);

    messages.clear();
    open(p, r, k, a, false);
    const auto gone = [](std::int32_t id) {
      return QList<Entry>{Error("Ein Attribut konnte nicht in der Liste gefunden werden\r\nAttribut-Object-ID: " +
                                QString::number(id))};
    };
    // Opening reports one missing column for the stored pair: the parent's where both are gone,
    // the child's where only that one is.
    EXPECT_EQ(messages.entries(), c.storedPair == Stored::kBothGone    ? gone(goneParent)
                                  : c.storedPair == Stored::kChildGone ? gone(goneChild)
                                                                       : QList<Entry>());
    messages.clear();
    EXPECT_TRUE(get<QPushButton>("BnConnect")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("BnDisConnect")->isEnabled());
    EXPECT_FALSE(dialog->links()->getPKTransfer());
    const bool atOnce = c.way == Way::kOkAtOnce || c.way == Way::kOkAtOnceCancelled;
    // Yes for the offer and OK-at-once cases; the transfer and Connect cases decline the offer.
    messages.answerYesNo(c.way == Way::kOffer || atOnce);
    // One name answer for every case that copies the key; the empty answer cancels the name
    // question.
    if (c.way != Way::kConnect) messages.answerText(c.way == Way::kOkAtOnceCancelled ? "" : "KNR");
    if (atOnce) {
      pages()->setCurrentPage(0);
      click("BnOk");
      QList<Entry> boxes{Question(Offer("KUNDE", "AUFTRAG")), NameQuestion()};
      if (c.way == Way::kOkAtOnceCancelled) boxes << Warning(kNoLink);
      EXPECT_EQ(messages.entries(), boxes);
      EXPECT_EQ(page(), 2);
      EXPECT_FALSE(dialog->getAccepted());
      EXPECT_TRUE(dialog->isVisible());
      // The notice names the key transfer: it links KNR.
      if (c.way == Way::kOkAtOnceCancelled) {
        messages.answerText("KNR");
        transfer();
      }
    } else {
      panel(3);
    }
    if (c.way == Way::kTransfer) transfer();
    // Row 3 on each side: KNR after NAME and UMSATZ in KUNDE, KNR after AUFTRAGNR and DATUM in
    // AUFTRAG.
    if (c.way == Way::kConnect) connectRows(3, 3);
    EXPECT_EQ(cells("Grid", 1), QStringList({"KNR"}));
    EXPECT_EQ(cells("Grid", 2), QStringList({"KNR"}));
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(chain::Pairs(m), "ERTEILT: KNR>KNR");
    EXPECT_EQ(names(a), QStringList({"AUFTRAGNR", "DATUM", "KNR"}));
    EXPECT_TRUE(a->getAttrib(2)->getForeignKey());
    // Only the Connect case leaves the transfer flag off.
    EXPECT_EQ(r->getPKTransfer(), c.way != Way::kConnect);
    EXPECT_EQ(chain::Check(p), "");
    dialog.reset();
  }
}

// "DisConnect" of a transferred link table's relation takes out the foreign keys it made, not
// the columns of the diagram's relation attributes that carry its number; the key transfer then
// links the parent's key again, and the check passes.
TEST_F(RelationDialog, DisConnectKeepsTheRelationsOwnAttributes) {
  // Each case transfers a many-to-many relation carrying relation attributes into a link table,
  // with the definition file named; afterDisConnect lists the link table's columns left once the
  // copies of the parent's key are gone.
  const struct {
    const char* def;
    const char* parent;
    const char* other;
    QStringList parentKeys;
    const char* otherKey;
    const char* label;
    QList<diagram::Attr> attribs;
    const char* relation;
    QStringList afterDisConnect;
  } cases[] = {
      {"postgre_sql.def", "Filiale", "Produkt", {"FIRMA", "FILNR"}, "EAN", "FUEHRT",
       {diagram::Plain("BESTAND", "INTEGER")}, "FILIALE_FK_FUEHRT", {"BESTAND", "EAN"}},
      {"firebird3.0.def", "Geraet", "Bauteil", {"GERAETNR"}, "TEILNR", "VERBAUT",
       {[] {
          diagram::Attr menge = diagram::Plain("MENGE", "INTEGER");
          menge.notNull = true;
          return menge;
        }(),
        diagram::Plain("SEIT", "DATE")},
       "GERAET_FK_VERBAUT", {"MENGE", "SEIT", "TEILNR"}},
  };
  ScopedDefDir defs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    K::CProject diagram;
    diagram::Builder b(diagram);
    QList<diagram::Attr> keys;
    for (const QString& key : c.parentKeys) keys << diagram::Key(key);
    K::CEntity* parent = b.entity(c.parent, keys);
    K::CEntity* other = b.entity(c.other, {diagram::Key(c.otherKey)});
    b.relation(parent, other, diagram::CM, diagram::CM, false, c.label, c.attribs);
    transfer::Transferred made = transfer::Transfer(diagram, c.def);
    ASSERT_EQ(made.said, transfer::Success());
    L::CProject& p = made.target->p();
    L::CModell& m = *p.getModell();
    CEntity* link = chain::Table(m, c.label);
    CRelation* r = chain::Relation(m, c.relation);
    ASSERT_TRUE(link && r);
    // Each link-table column's relation number before the dialog opens.
    QMap<QString, std::int32_t> before;
    for (int i = 0; i < link->getAttribCount(); ++i) {
      before.insert(link->getAttrib(i)->getName(), link->getAttrib(i)->getRelation_ID());
    }

    messages.clear();
    // The transferred model names tables in upper case, so the parent is looked up upper-cased.
    open(p, r, chain::Table(m, QString(c.parent).toUpper()), link, false);
    panel(3);
    messages.answerYesNo(true);
    click("BnDisConnect");
    EXPECT_EQ(cells("GrdChild_Attrib", 4), c.afterDisConnect);
    for (const QString& key : c.parentKeys) messages.answerText(key);
    transfer();
    EXPECT_EQ(cells("Grid", 1).size(), c.parentKeys.size());
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    // OK appends the transferred keys after the remaining columns.
    EXPECT_EQ(names(link), c.afterDisConnect + c.parentKeys);
    // The relation attributes keep their relation, their NOT NULL and all.
    for (const diagram::Attr& attrib : c.attribs) {
      const CAttrib* kept = link->getAttrib(static_cast<int>(names(link).indexOf(attrib.name)));
      ASSERT_NE(kept, nullptr);
      EXPECT_EQ(kept->getRelation_ID(), before.value(attrib.name));
      EXPECT_EQ(kept->getRelation_ID(), r->getObject_ID());
      EXPECT_EQ(kept->isNotNull(), attrib.notNull);
      EXPECT_FALSE(kept->getForeignKey());
    }
    EXPECT_EQ(r->getAttrib_ID_Count(), c.parentKeys.size());
    EXPECT_EQ(chain::Check(p), "");
    dialog.reset();
  }
}

// A table related with itself: "DisConnect" takes the copy out of both lists, and the key
// transfer proposes the name a transfer from a diagram gives. A name the table has ends the
// transfer as Cancel does.
TEST_F(RelationDialog, ASelfRelationTakesTheKeyTransferAgain) {
  // Each answer to the single name question and the link it leaves: the proposal or a name of
  // one's own links; NAME in any case or PERSNR, both columns of the table, ends the transfer with
  // an error; an empty answer cancels.
  const struct {
    const char* what;
    QString answer;
    QList<Entry> boxes;
    QStringList links;  // the link list's child column; empty: the transfer undone
  } cases[] = {
      {"the proposal", "MITARBEI_PERSNR", {NameQuestion()}, {"MITARBEI_PERSNR"}},
      {"a name of one's own", "CHEF", {NameQuestion()}, {"CHEF"}},
      {"a name the table has, other case", "name", {NameQuestion(), Error(kAlreadyInChild + "NAME")}, {}},
      {"the key's own name", "PERSNR", {NameQuestion(), Error(kAlreadyInChild + "PERSNR")}, {}},
      {"cancelled", "", {NameQuestion()}, {}},
  };
  ScopedDefDir defs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    K::CProject diagram;
    // transfer::Build gives MITARBEITER a relation with itself, VORGESETZTER.
    transfer::Build(diagram, "postgre_sql.def", transfer::kSelfOneToMany);
    transfer::Transferred made = transfer::Transfer(diagram, "postgre_sql.def");
    ASSERT_EQ(made.said, transfer::Success());
    L::CProject& p = made.target->p();
    L::CModell& m = *p.getModell();
    CEntity* t = chain::Table(m, "MITARBEITER");
    CRelation* r = chain::Relation(m, "VORGESETZTER");
    ASSERT_TRUE(t && r);
    ASSERT_EQ(chain::Pairs(m), "VORGESETZTER: PERSNR>MITARBEI_PERSNR");

    open(p, r, t, t, false);
    panel(3);
    messages.answerYesNo(true);
    // Parent and child are one table, so removing the copy shows in both grids.
    click("BnDisConnect");
    EXPECT_EQ(cells("GrdParent_Attrib", 3), QStringList({"PERSNR", "NAME"}));
    EXPECT_EQ(cells("GrdChild_Attrib", 4), QStringList({"PERSNR", "NAME"}));
    messages.clear();
    messages.answerText(c.answer);
    transfer();
    EXPECT_EQ(messages.entries(), c.boxes);
    // Every case gets the same proposal, whatever the answer.
    EXPECT_EQ(messages.proposals(), QStringList({"MITARBEI_PERSNR"}));
    EXPECT_EQ(dialog->links()->getPKTransfer(), !c.links.isEmpty());
    EXPECT_EQ(get<QPushButton>("BnConnect")->isEnabled(), c.links.isEmpty());
    if (c.links.isEmpty()) {
      EXPECT_EQ(cells("Grid", 2), QStringList({""}));
      EXPECT_EQ(cells("GrdChild_Attrib", 4), QStringList({"PERSNR", "NAME"}));
      dialog.reset();
      continue;
    }
    EXPECT_EQ(cells("Grid", 1), QStringList({"PERSNR"}));
    EXPECT_EQ(cells("Grid", 2), c.links);
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(chain::Pairs(m), "VORGESETZTER: PERSNR>" + c.links[0].toStdString());
    EXPECT_EQ(chain::Check(p), "");
    dialog.reset();
  }
}

// The link table of TEIL's many-to-many self relation holds a copy of TEIL's key for each of its
// two relations. The second relation's key transfer proposes the copy's prefixed name, after
// TEIL's key was replaced and after "DisConnect" alike; an answer the link table has ends the
// transfer as Cancel does. A column of the link table's own of the key's name still refuses it.
TEST_F(RelationDialog, TheSecondRelationIntoASelfLinkTableTakesTheKeyTransfer) {
  // Starts: TEIL's key replaced by TNR through the table dialog, the second relation's link
  // removed with DisConnect, or the link table given a TNR column of its own.
  enum class Start { kKeyReplaced, kDisConnect, kOwnColumn };
  const struct {
    const char* what;
    Start start;
    bool byOffer;
    QString answer;
    QList<Entry> boxes;  // from the transfer on
    QString linked;      // the second relation's child column; empty: nothing linked
  } cases[] = {
      {"key replaced, the offer, the proposal", Start::kKeyReplaced, true, "TEIL_TNR", {NameQuestion()}, "TEIL_TNR"},
      {"key replaced, a name of one's own", Start::kKeyReplaced, false, "UNTERTEIL", {NameQuestion()}, "UNTERTEIL"},
      {"key replaced, the first copy's name, other case", Start::kKeyReplaced, false, "tnr",
       {NameQuestion(), Error(kAlreadyInChild + "TNR")}, ""},
      {"key replaced, the relation attribute's name", Start::kKeyReplaced, true, "ANZAHL",
       {NameQuestion(), Error(kAlreadyInChild + "ANZAHL")}, ""},
      {"key replaced, cancelled", Start::kKeyReplaced, false, "", {NameQuestion()}, ""},
      {"DisConnect, the proposal", Start::kDisConnect, false, "TEIL_TEILNR", {NameQuestion()}, "TEIL_TEILNR"},
      {"the link table's own column of the key's name", Start::kOwnColumn, true, "", {Error(kAlreadyInChild + "TNR")}, ""},
  };
  ScopedDefDir defs;
  TestDialogService dialogs;
  dialogs.entity = [this](L::CProject& in, CEntity& t, const QList<CEntity*>& all, CCounter& counter) {
    return deleteColumnInTableDialog(in, t, all, counter, "TEILNR", "TNR");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    K::CProject diagram;
    transfer::BuildSelfLinkTable(diagram);
    transfer::Transferred made = transfer::Transfer(diagram, "postgre_sql.def");
    ASSERT_EQ(made.said, transfer::Success());
    L::CProject& p = made.target->p();
    L::CModell& m = *p.getModell();
    CEntity* t = chain::Table(m, "TEIL");
    CEntity* link = chain::Table(m, "STUECKLISTE");
    ASSERT_TRUE(t && link);
    ASSERT_EQ(m.getRelationCount(), 2);
    CRelation* first = m.getRelation(0);
    CRelation* second = m.getRelation(1);
    const std::string firstName = first->getName().toStdString();
    const std::string secondName = second->getName().toStdString();
    ASSERT_EQ(chain::Pairs(m), firstName + ": TEILNR>TEILNR | " + secondName + ": TEILNR>TEIL_TEILNR");

    // The proposal is TEIL_ plus the key's name: TEIL_TEILNR before the key is replaced, TEIL_TNR
    // after.
    QString proposal = "TEIL_TEILNR";
    if (c.start != Start::kDisConnect) {
      proposal = "TEIL_TNR";
      // Edit replaces TEILNR by TNR; both relations lose their pairs and the link table keeps only
      // ANZAHL.
      t->Edit();
      ASSERT_EQ(names(t), QStringList({"BEZ", "TNR"}));
      ASSERT_EQ(chain::Pairs(m), firstName + ": | " + secondName + ":");
      ASSERT_EQ(names(link), QStringList({"ANZAHL"}));
    }
    if (c.start == Start::kKeyReplaced) {
      // The first relation takes TNR by its offer.
      messages.clear();
      // The first relation's dialog offers the transfer, and the answer TNR links TNR to TNR.
      open(p, first, t, link, false);
      messages.answerYesNo(true);
      messages.answerText("TNR");
      panel(3);
      click("BnOk");
      ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
      ASSERT_EQ(chain::Pairs(m), firstName + ": TNR>TNR | " + secondName + ":");
      dialog.reset();
    }
    if (c.start == Start::kOwnColumn) {
      // A column of the link table's own, added in its dialog.
      auto own = std::make_unique<CAttrib>(p.getDataBase_TypListe(), "TNR", p.getCounter());
      own->setDBS_DataTyp("INTEGER", 0, 0);
      link->addAttrib(std::move(own));
    }
    const QStringList before = names(link);

    messages.clear();
    open(p, second, t, link, false);
    // Opening the second relation reports nothing.
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
    if (c.start == Start::kDisConnect) {
      panel(3);
      messages.answerYesNo(true);
      click("BnDisConnect");
      QStringList left = before;
      left.removeAll("TEIL_TEILNR");
      EXPECT_EQ(cells("GrdChild_Attrib", 4), left);
    }
    messages.clear();
    if (c.byOffer) messages.answerYesNo(true);
    messages.answerText(c.answer);
    // byOffer takes the offer on the link page; the other cases decline it where it comes and run
    // the transfer themselves. After DisConnect the page has already been shown, so no offer is
    // asked.
    if (c.byOffer) {
      panel(3);
    } else {
      if (c.start != Start::kDisConnect) {
        messages.answerYesNo(false);
        panel(3);
      }
      transfer();
    }
    QList<Entry> boxes = c.boxes;
    // The offer heads the boxes in every case that shows the link page for the first time here.
    if (c.start != Start::kDisConnect) boxes.prepend(Question(Offer("TEIL", "STUECKLISTE")));
    EXPECT_EQ(messages.entries(), boxes);
    // With the link table's own TNR the transfer refuses before asking, so no proposal is
    // recorded.
    EXPECT_EQ(messages.proposals(), c.start == Start::kOwnColumn ? QStringList() : QStringList({proposal}));
    EXPECT_EQ(dialog->links()->getPKTransfer(), !c.linked.isEmpty());
    EXPECT_EQ(get<QPushButton>("BnConnect")->isEnabled(), c.linked.isEmpty());
    if (c.linked.isEmpty()) {
      // Nothing stays behind: the link table's columns as the dialog opened them.
      EXPECT_EQ(cells("Grid", 2), QStringList({""}));
      QStringList shown = before;
      if (c.start == Start::kDisConnect) shown.removeAll("TEIL_TEILNR");
      EXPECT_EQ(cells("GrdChild_Attrib", 4), shown);
      dialog.reset();
      continue;
    }
    EXPECT_EQ(cells("Grid", 2), QStringList({c.linked}));
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    const std::string key = c.start == Start::kDisConnect ? "TEILNR" : "TNR";
    EXPECT_EQ(chain::Pairs(m), firstName + ": " + key + ">" + key + " | " + secondName + ": " + key + ">" +
                                   c.linked.toStdString());
    EXPECT_EQ(chain::Check(p), "");
    dialog.reset();
  }
}

// Two parents whose keys share a name, linked into one child: the second relation's copy takes
// its parent's short name in front, whether the first relation's copy came from a transfer or
// was linked by hand; a further key column whose name that copy took is numbered.
TEST_F(RelationDialog, ASecondParentsKeyOfTheSameNameTakesAPrefixedCopy) {
  // Both cases give BESTAND an ID column paired from LAGER's ID, by transfer or by hand; ARTIKEL's
  // key has ID and ART_ID, and its short name is "art".
  for (const bool byHand : {false, true}) {
    SCOPED_TRACE(byHand ? "linked by hand" : "transferred");
    CEntity* lager = table("LAGER");
    column(lager, "ID", "INTEGER", true);
    CEntity* artikel = table("ARTIKEL");
    artikel->setKurzName("art");
    column(artikel, "ID", "INTEGER", true);
    column(artikel, "ART_ID", "INTEGER", true);
    CEntity* bestand = table("BESTAND");
    column(bestand, "MENGE");
    CRelation* first = relation(lager, bestand);
    CAttrib* id = column(bestand, "ID");
    id->setForeignKey(true);
    id->setRelation_ID(byHand ? CAttrib::kHandLinked : first->getObject_ID());
    first->add_Attrib_ID(lager->getAttrib(0)->getObject_ID(), id->getObject_ID());

    CRelation* second = relation(artikel, bestand, false);
    open(second, artikel, bestand, true);
    messages.clear();
    // Each proposal taken, twice at the most: a proposal the child has would be asked again.
    messages.onEntry = [this](const Entry& e) {
      if (e.kind == "input" && messages.proposals().size() <= 2) messages.answerText(messages.proposals().last());
    };
    transfer();
    messages.onEntry = nullptr;
    EXPECT_EQ(messages.entries(), QList<Entry>({NameQuestion(), NameQuestion()}));
    // ID's copy would clash with BESTAND's ID, so it takes the prefix ART_; ART_ID's copy would
    // then clash with that copy and is numbered ART_ID_2.
    EXPECT_EQ(messages.proposals(), QStringList({"ART_ID", "ART_ID_2"}));
    // Newest first, as for every transfer.
    EXPECT_EQ(cells("Grid", 2), QStringList({"ART_ID_2", "ART_ID"}));
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(names(bestand), QStringList({"MENGE", "ID", "ART_ID", "ART_ID_2"}));
    dialog.reset();
  }
}

// KUNDE's only key column deleted and no key given: the offer and "Primärschlüssel übertragen"
// copy nothing and leave the dialog as it was, so Connect links by hand and OK's notice names
// commands that work.
TEST_F(RelationDialog, AParentWithoutAKeyLeavesTheRelationDialogUsable) {
  // After the edit KUNDE keeps NAME and UMSATZ and has no key.
  ScopedDefDir defs;
  TestDialogService dialogs;
  dialogs.entity = [this](L::CProject& in, CEntity& t, const QList<CEntity*>& all, CCounter& counter) {
    return deleteColumnInTableDialog(in, t, all, counter, "KUNDENNR");
  };
  for (const bool byOffer : {true, false}) {
    SCOPED_TRACE(byOffer ? "the offer" : "the key transfer");
    transfer::Transferred made = KundeErteiltAuftrag(true);
    ASSERT_NE(made.target, nullptr);
    L::CProject& p = made.target->p();
    L::CModell& m = *p.getModell();
    CEntity* k = chain::Table(m, "KUNDE");
    CEntity* a = chain::Table(m, "AUFTRAG");
    CRelation* r = chain::Relation(m, "ERTEILT");
    k->Edit();
    ASSERT_EQ(names(k), QStringList({"NAME", "UMSATZ"}));
    ASSERT_EQ(chain::Pairs(m), "ERTEILT:");

    messages.clear();
    open(p, r, k, a, false);
    ASSERT_TRUE(get<QPushButton>("BnConnect")->isEnabled());
    messages.answerYesNo(byOffer);
    panel(3);
    if (!byOffer) transfer();
    EXPECT_EQ(messages.entries(), QList<Entry>({Question(Offer("KUNDE", "AUFTRAG"))}));
    EXPECT_FALSE(dialog->links()->getPKTransfer());
    EXPECT_TRUE(get<QPushButton>("BnConnect")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("BnDisConnect")->isEnabled());
    // Column 3 of the child grid stays blank in all three rows: nothing was copied.
    EXPECT_EQ(cells("GrdChild_Attrib", 3), QStringList({"", "", ""}));
    messages.clear();
    click("BnOk");
    EXPECT_EQ(messages.entries(), QList<Entry>({Warning(kNoLink)}));
    EXPECT_FALSE(dialog->getAccepted());
    // The user links by hand what the notice names.
    connectRows(2, 3);
    // Parent row 2 is UMSATZ, child row 3 the plain INTEGER KNR added to AUFTRAG; both are
    // INTEGER, so the type rule allows the link.
    EXPECT_EQ(cells("Grid", 2), QStringList({"KNR"}));
    EXPECT_TRUE(get<QPushButton>("BnDisConnect")->isEnabled());
    click("BnOk");
    ASSERT_TRUE(dialog->getAccepted()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(chain::Pairs(m), "ERTEILT: UMSATZ>KNR");
    EXPECT_FALSE(r->getPKTransfer());
    dialog.reset();
  }
}

// Pairs whose parent ID (9001) or child ID (9002) names no column are each reported once on
// opening, in stored order, left out of the list and not stored again on OK; the other two pairs
// come through in order.
TEST_F(RelationDialog, StoredPairsWithMissingColumnsAreReportedAndDropped) {
  CEntity* p = table("P");
  CAttrib* a = column(p, "A");
  CAttrib* a2 = column(p, "A2");
  CEntity* c = table("C");
  const int b = column(c, "B")->getObject_ID();
  const int b2 = column(c, "B2")->getObject_ID();
  CRelation* r = relation(p, c);
  r->add_Attrib_ID(9001, b);
  r->add_Attrib_ID(a->getObject_ID(), b);
  r->add_Attrib_ID(a2->getObject_ID(), 9002);
  r->add_Attrib_ID(a2->getObject_ID(), b2);
  open(r, p, c, false);
  EXPECT_EQ(messages.entries(),
            QList<Entry>({Error("Ein Attribut konnte nicht in der Liste gefunden werden\r\nAttribut-Object-ID: 9001"),
                          Error("Ein Attribut konnte nicht in der Liste gefunden werden\r\nAttribut-Object-ID: 9002")}));
  EXPECT_EQ(cells("Grid", 2), QStringList({"B", "B2"}));
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_EQ(pairs(r), (QList<std::pair<int, int>>{{a->getObject_ID(), b}, {a2->getObject_ID(), b2}}));
}

// 101 key columns give 101 copies in the link list, newest first; OK reports the limit of 100
// pairs and stores only the first 100 links of the list. Link 1 is K101, attribute index 100, and
// link 100 is K2, index 1; K1's link is dropped.
TEST_F(RelationDialog, PastAHundredLinksTheRelationReportsAndKeepsTheFirstHundred) {
  CEntity* p = table("P");
  for (int i = 1; i <= 101; ++i) column(p, QStringLiteral("K%1").arg(i), "INTEGER", true);
  CEntity* c = table("C");
  CRelation* r = relation(p, c, false);
  open(r, p, c, true);
  for (int i = 1; i <= 101; ++i) messages.answerText(QStringLiteral("F%1").arg(i));
  transfer();
  EXPECT_EQ(cells("Grid", 0).size(), 101);
  messages.clear();
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_EQ(messages.entries(), QList<Entry>({Error("Der Index übersteigt das Array in Modul Relation, Methode "
                                                    "add_Attrib_ID\r\nMaximal sind 100 Fremdschlüssel-Attribute erlaubt")}));
  ASSERT_EQ(r->getAttrib_ID_Count(), 100);
  // Link 1 joins the last key.
  EXPECT_EQ(r->getParent_Attrib_ID(0), p->getAttrib(100)->getObject_ID());
  EXPECT_EQ(r->getParent_Attrib_ID(99), p->getAttrib(1)->getObject_ID());
}

// ---- reaching the dialog

TEST_F(RelationDialog, TheServiceAndTheRelationsEditOpenIt) {
  // The real dialog service opens the dialog modally; queued clicks end it with Esc (false) or OK
  // (true). r->Edit() goes through the installed service, and the rename reaches the pane as
  // "rename 2 P_C NEU". The previous service is put back at the end.
  L::UiDialogService service;
  L::DialogService* previous = L::CurrentDialogService();
  L::InstallDialogService(&service);
  CEntity* p = table("P");
  CAttrib* a = column(p, "A");
  CEntity* c = table("C");
  CAttrib* b = column(c, "B");
  CRelation* r = relation(p, c);
  r->add_Attrib_ID(a->getObject_ID(), b->getObject_ID());
  QString seen;
  for (const char* button : {"BnEsc", "BnOk"}) {
    AnswerNextModal(button, &seen);
    EXPECT_EQ(service.EditRelation(project, *r, p, c, *project.getCounter(), false), QString(button) == "BnOk");
    EXPECT_EQ(seen, QStringLiteral("FL_RelationEinst"));
  }
  project.setModified(false);
  pane.calls.clear();
  AnswerNextModal("BnOk", &seen, [](QWidget* w) { w->findChild<QLineEdit*>("ERelationName")->setText("NEU"); });
  r->Edit();
  EXPECT_EQ(seen, QStringLiteral("FL_RelationEinst"));
  EXPECT_TRUE(project.isModified());
  EXPECT_EQ(pane.calls, QStringList({"rename 2 P_C NEU"}));
  // Without a table nothing opens (a dialog would wait here for ever).
  EXPECT_FALSE(service.EditRelation(project, *r, nullptr, c, *project.getCounter(), false));
  EXPECT_FALSE(service.EditRelation(project, *r, p, nullptr, *project.getCounter(), false));
  L::InstallDialogService(previous);
}

// A relation whose parent or child table ID names no table gets one error per missing table and no
// dialog, and the project stays unmodified; with both tables present the callback runs once and
// the project is marked modified.
TEST_F(RelationDialog, ARelationWithAMissingTableOpensNoDialog) {
  TestDialogService dialogs;
  int opened = 0;
  dialogs.relation = [&](L::CProject&, CRelation&, CEntity*, CEntity*, CCounter&, bool) { return ++opened, true; };
  CEntity* p = table("P");
  CEntity* c = table("C");
  const struct {
    bool parentMissing, childMissing;
    int boxes, opened;
  } cases[] = {{true, false, 1, 0}, {false, true, 1, 0}, {true, true, 2, 0}, {false, false, 0, 1}};
  for (const auto& k : cases) {
    // Each case files a new relation between the same two tables and edits only that one.
    CRelation* r = relation(p, c);
    if (k.parentMissing) r->setParentEntity_ID(9999);
    if (k.childMissing) r->setChildEntity_ID(9998);
    messages.clear();
    opened = 0;
    project.setModified(false);
    r->Edit();
    EXPECT_EQ(messages.entries().size(), k.boxes);
    EXPECT_EQ(opened, k.opened);
    EXPECT_EQ(project.isModified(), k.opened == 1);
  }
}
