/*
 * Drives the table settings dialog on a small project with two tables. It checks what the fields
 * and grids show, how OK checks the names, and how attribute, colour and position edits travel. On
 * open the dialog draws a preview table and a working copy from the project counter. On OK it
 * draws a result copy handed out by takeResult. The table passed in gets the new position and
 * colours but keeps its name. The fixture replaces the attribute dialog and the colour chooser
 * with lambdas unless a test asks for the real attribute dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "frame/Records.h"
#include "frame/ui/TOroGrid.h"
#include "logical/dialogs/TFL_CEntityEinst.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "support/DialogChildren.h"
#include "support/GridStyleWidth.h"
#include "support/QStringPrinter.h"

namespace {

using Entry = RecordingMessageService::Entry;
using L::CAttrib;
using L::CEntity;

// Expected alone for a bad leading character, and after the reserved-word box for a reserved
// table, short or key name.
const QString kRule = QStringLiteral(
    "Bitte eine gültigen Bezeichnung eingeben.\r\nDer Name muss mit einem Buchstaben anfangen und darf nur "
    "folgende Zeichen enthalten:\r\nA..Z, 0..9, _");

// Holds two tables. table is the one opened by default, and other gives the duplicate-name checks
// a namesake.
struct TableDialog : ::testing::Test {
  RecordingMessageService messages;
  L::CProject project;
  CEntity* table = nullptr;
  CEntity* other = nullptr;
  std::unique_ptr<TFL_CEntityEinst> dialog;
  // What the attribute dialog was opened on: the attribute's name and whether it was new.
  QStringList attribCalls;
  // The answer of the stub attribute dialog. On true the stub also appends _X to the attribute
  // name, so the copy and the grid show which attribute went through it.
  bool attribAnswer = true;

  // The catalogue has option 0 and the reserved words SELECT and ORDER. The modified flag is
  // cleared after the tables are added, so tests see only the dialog's changes.
  TableDialog() {
    *project.getDataBase_TypListe() =
        *MakeCatalog({{"INTEGER", T_INT}, {"VARCHAR", T_VSTRING}}, 0, {"SELECT", "ORDER"});
    other = addTable("KUNDEN");
    table = addTable("BESTELLUNG");
    project.setModified(false);
  }

  CEntity* addTable(const QString& name) {
    return project.AddEntity(std::make_unique<CEntity>(name, true, &project, project.getCounter()));
  }
  // Every added column is INTEGER. key sets its primary-key flag, which decides whether a blank
  // key name is refused.
  CAttrib* addAttrib(CEntity* t, const QString& name, bool key = false) {
    auto a = std::make_unique<CAttrib>(project.getDataBase_TypListe(), name, project.getCounter());
    a->setDBS_DataTyp(QStringLiteral("INTEGER"), 0, 0);
    a->setPrimaryKey(key);
    return t->addAttrib(std::move(a));
  }
  QList<CEntity*> tables() const { return project.getEntityList().toList(); }

  // Each call builds a new dialog and drops the previous one with its copies. The stub checks that
  // it is handed the dialog's working copy, and the colour chooser always answers 0x123456.
  // Prepare gets the project, the table, the full table list for the duplicate check, and the
  // counter.
  void open(CEntity* t = nullptr, bool realAttribDialog = false) {
    dialog = std::make_unique<TFL_CEntityEinst>();
    if (!realAttribDialog) dialog->editAttrib = [this](QWidget*, const L::CDataBase_TypListe&, CAttrib& a, CEntity& copy, bool isNew,
                                std::int32_t, std::int32_t) {
      EXPECT_EQ(&copy, dialog->workingCopy());
      attribCalls << a.getName() + (isNew ? QStringLiteral(" neu") : QString());
      if (attribAnswer) a.setName(a.getName() + QStringLiteral("_X"));
      return attribAnswer;
    };
    dialog->chooseColor = [](QWidget*, TColor& c) {
      c = 0x123456;
      return true;
    };
    dialog->Prepare(project, t ? *t : *table, tables(), *project.getCounter());
    dialog->show();
  }
  QLineEdit* edit(const char* name) { return Child<QLineEdit>(*dialog, name); }
  QPlainTextEdit* memo(const char* name) { return Child<QPlainTextEdit>(*dialog, name); }
  SpinEdit* spin(const char* name) { return Child<SpinEdit>(*dialog, name); }
  TOroGrid* grid() { return Child<TOroGrid>(*dialog, "GridAttrib"); }
  void click(const char* name) { Child<QAbstractButton>(*dialog, name)->click(); }
  // A real mouse click, so the press goes through the button as a user's would.
  void ok() { QTest::mouseClick(Child<QPushButton>(*dialog, "BnOk"), Qt::LeftButton); }
  int page() { return dialog->findChild<PagedPanels*>()->currentPage(); }
  // Row 0 holds captions and column 2 the names, so names are read from row 1 on.
  QStringList gridNames() {
    QStringList names;
    for (int r = 1; r < grid()->RowCount(); ++r) names << grid()->Cells(2, r);
    return names;
  }
  // Reads names straight from a model table, to compare the working copy with the original.
  static QStringList names(const CEntity& t) {
    QStringList n;
    for (std::int32_t i = 0; i < t.getAttribCount(); ++i) n << t.getAttrib(i)->getName();
    return n;
  }
};

}  // namespace

// The short name is cleared so that the proposal appears: the lower-cased table name. The blank
// key name is proposed as PK_ plus the name. The description is shown read-only in
// MTabellenOptionen with LF. The copy keeps object ID 42, and opening leaves the project
// unmodified.
TEST_F(TableDialog, OpeningShowsTheTableAndDrawsNumbersForPreviewAndCopy) {
  table->setKurzName(QString());
  table->setBeschreibung(QStringLiteral("eins\r\nzwei"));
  table->setScriptStart(QStringLiteral("-- vor"));
  table->setToDo(QStringLiteral("offen"));
  addAttrib(table, QStringLiteral("BNR"), true);
  const std::int32_t before = project.getCounter()->getValue();
  table->setObject_ID(42);
  open();
  EXPECT_EQ(project.getCounter()->getValue(), before + 3);  // preview, working copy and its column
  EXPECT_EQ(dialog->previewTable()->getName(), QStringLiteral("noname"));
  EXPECT_EQ(dialog->workingCopy()->getName(), QStringLiteral("BESTELLUNG"));
  EXPECT_EQ(dialog->workingCopy()->getObject_ID(), 42);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Einstellungen eines Entities:  BESTELLUNG"));
  EXPECT_EQ(edit("EKurzName")->text(), QStringLiteral("bestellung"));
  EXPECT_EQ(edit("EPKName")->text(), QStringLiteral("PK_BESTELLUNG"));
  EXPECT_EQ(memo("MTabellenOptionen")->toPlainText(), QStringLiteral("eins\nzwei"));
  EXPECT_TRUE(memo("MTabellenOptionen")->isReadOnly());
  EXPECT_EQ(memo("Memo_Script_Start")->toPlainText(), QStringLiteral("-- vor"));
  EXPECT_EQ(memo("MemoToDo")->toPlainText(), QStringLiteral("offen"));
  EXPECT_EQ(Child<QLabel>(*dialog, "L_Objekt_ID")->text(), QStringLiteral("42"));
  EXPECT_EQ(page(), 1);  // with attributes the attribute page
  ASSERT_EQ(grid()->RowCount(), 2);
  EXPECT_EQ(grid()->Cells(1, 0), QStringLiteral("Schlüssel"));
  EXPECT_EQ(grid()->Cells(12, 0), QStringLiteral("Beschreibung"));
  EXPECT_EQ(grid()->Cells(0, 1), QStringLiteral("1"));
  EXPECT_EQ(grid()->Cells(1, 1), QStringLiteral("PK"));
  EXPECT_EQ(grid()->Cells(11, 1), QStringLiteral("-"));
  EXPECT_FALSE(project.isModified());
}

// The grids of the pages that hold nothing yet show their captions whole.
TEST_F(TableDialog, TheEmptyGridsShowTheirCaptionsWhole) {
  open();
  for (const char* name : {"GridIndex", "GridTrigger", "GridConstraint"}) {
    TOroGrid* g = Child<TOroGrid>(*dialog, name);
    for (int col = 1; col < g->ColCount(); ++col) {
      SCOPED_TRACE(std::string(name) + " " + g->Cells(col, 0).toStdString());
      EXPECT_FALSE(g->Cells(col, 0).isEmpty());
      EXPECT_GE(g->ColWidths(col), Widest(*g, col, 1));
    }
  }
}

// The proposed key name fits the system's longest name (31 here); a stored one is shown as it is.
TEST_F(TableDialog, KeyNameProposalIsCutToTheLongestName) {
  const QString longest(31, 'L');
  // A 28-character name plus PK_ fills 31 characters exactly, and a 31-character name is cut to
  // its first 28. The 30-character name would give PK_BESTELLPOSITIONEN_DER_KUNDE_ after the cut,
  // so the proposal drops the trailing underscore and keeps 30 characters.
  const struct {
    QString name, stored, shown;
  } cases[] = {
      {"BESTELLUNG", "", "PK_BESTELLUNG"},
      {longest.left(28), "", "PK_" + longest.left(28)},
      {longest, "", "PK_" + longest.left(28)},
      // Cut where a "_" stands, it does not end in one.
      {"BESTELLPOSITIONEN_DER_KUNDE_NR", "", "PK_BESTELLPOSITIONEN_DER_KUNDE"},
      {longest, "PK_" + longest, "PK_" + longest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.size());
    table->setName(c.name);
    table->setPKName(c.stored);
    open();
    EXPECT_EQ(edit("EPKName")->text(), c.shown);
  }
}

// A blank short name is proposed from the table name: KUNDE 2000 gives kunde_ and AB_C9D gives
// abcd. A stored short name is shown as it is. A table made weak by a relation shows the box
// checked and disabled, with the longer caption.
TEST_F(TableDialog, ShortNameProposalAndWeakFlagShowAsTheTableIs) {
  const struct {
    const char* name;
    const char* kurz;  // stored short name
    bool weak, byRelation;
    const char* shownKurz;
    bool checked, enabled;
    const char* caption;
  } cases[] = {
      {"KUNDE 2000", "", false, false, "kunde_", false, true, "Entity ist ein Weak-Entity"},
      {"AB_C9D", "", true, false, "abcd", true, true, "Entity ist ein Weak-Entity"},
      {"POS", "pos", false, true, "pos", true, false, "Entity ist ein Weak-Entity / Relation"},
      {"POS", "pos", true, true, "pos", true, false, "Entity ist ein Weak-Entity / Relation"},
  };
  for (const auto& c : cases) {
    table->setName(QString::fromUtf8(c.name));
    table->setKurzName(QString::fromUtf8(c.kurz));
    table->setWeakEntity(c.weak);
    table->setWeakByRelation(c.byRelation);
    open();
    auto* weak = Child<QCheckBox>(*dialog, "chWeakEntity");
    EXPECT_EQ(edit("EKurzName")->text(), QString::fromUtf8(c.shownKurz)) << c.name;
    EXPECT_EQ(weak->isChecked(), c.checked) << c.name;
    EXPECT_EQ(weak->isEnabled(), c.enabled) << c.name;
    EXPECT_EQ(weak->text(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(page(), 0);
    // OK leaves a relation's weak flag alone, else takes the box.
    weak->setChecked(!c.checked);
    // A valid short name lets OK pass, so the weak flag can be read from the result.
    edit("EKurzName")->setText(QStringLiteral("k"));
    ok();
    ASSERT_TRUE(dialog->getConfirmed()) << c.name;
    EXPECT_EQ(dialog->takeResult()->isWeakEntity(), c.byRelation ? c.weak : !c.checked) << c.name;
  }
}

// Each case refuses OK. The recorded boxes must match, the dialog stays open on page 0 with the
// focus on the listed edit, and the table and modified flag stay unchanged. The fields show
// nameAfter and kurzAfter. Straße is shown as STRASSE, a duplicate name is set back to BESTELLUNG,
// and an over-long short name abcdefghi stays although its box shows abcdefgh. A blank key name is
// refused only with a key column, while a bad or reserved key name is refused either way.
TEST_F(TableDialog, OkRefusesInOrderWithItsBoxesAndFocus) {
  const struct {
    const char* name;
    const char* kurz;
    const char* pk;
    bool key;
    QList<Entry> boxes;
    const char* focus;
    const char* nameAfter;
    const char* kurzAfter;
  } cases[] = {
      {"   ", "", "", true, {{"error", "Fehler", "Bitte eine Bezeichnung eingeben"}}, "EName", "   ", ""},
      {"9X", "x", "PK", false, {{"error", "Fehler", kRule}}, "EName", "9X", "x"},
      {"SELECT",
       "x",
       "PK",
       false,
       {{"error", "Fehler",
         "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\nSELECT"},
        {"error", "Fehler", kRule}},
       "EName",
       "SELECT",
       "x"},
      {"Straße", " ", "PK", false,
       {{"error", "Fehler", "Bitte eine Bezeichnung für den Kurznamen eingeben"}}, "EKurzName", "STRASSE", " "},
      {"A", "abcdefghi", "PK", false,
       {{"warning", "Prüfung des Kurznamen",
         "Für den Kurznamen ist eine maximale Länge von 8 Buchstaben erlaubt\r\nabcdefgh"}},
       "EKurzName", "A", "abcdefghi"},
      {"A", "9ab", "PK", false, {{"warning", "Prüfung des Kurznamen", kRule}}, "EKurzName", "A", "9ab"},
      {"A", "order", "PK", false,
       {{"error", "Fehler",
         "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\nORDER"},
        {"warning", "Prüfung des Kurznamen", kRule}},
       "EKurzName", "A", "order"},
      {"kunden", "k", "PK", false,
       {{"warning", "Prüfung auf doppelte Namen", "Der Entityname ist schon vergeben!"}}, "EName", "BESTELLUNG", "k"},
      {"A", "k", "  ", true,
       {{"warning", "Primary-Key", "Bitte tragen Sie einen Namen für die Primary-Key Contraint ein"}}, "EPKName", "A",
       "k"},
      {"KUNDEN_STAMMDATEN_DER_FILIALE_NORD", "k", "PK", false,
       {{"warning", "Prüfung der Namenslänge",
         "Der Entity-Name darf maximal 31 Zeichen lang sein:\r\nOriginal  Name: KUNDEN_STAMMDATEN_DER_FILIALE_NORD"
         "\r\ngekürzter Name: KUNDEN_STAMMDATEN_DER_FILIALE_N"}},
       "EName", "KUNDEN_STAMMDATEN_DER_FILIALE_NORD", "k"},
      {"A", "k", "1ABC", true, {{"error", "Fehler", kRule}}, "EPKName", "A", "k"},
      {"A", "k", "1ABC", false, {{"error", "Fehler", kRule}}, "EPKName", "A", "k"},
      {"A", "k", "ORDER", true,
       {{"error", "Fehler",
         "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\nORDER"},
        {"error", "Fehler", kRule}},
       "EPKName", "A", "k"},
      {"A", "k", "PK_A234567890123456789012345678X", true,
       {{"warning", "Prüfung der Namenslänge",
         "Der Primary-Key-Name darf maximal 31 Zeichen lang sein:\r\nOriginal  Name: PK_A234567890123456789012345678X"
         "\r\ngekürzter Name: PK_A234567890123456789012345678"}},
       "EPKName", "A", "k"},
  };
  for (const auto& c : cases) {
    // Assigning a fresh entity resets the table between cases, so columns from an earlier case do
    // not remain.
    table->Assign(CEntity(QStringLiteral("clone"), false, &project, project.getCounter()));
    table->setName(QStringLiteral("BESTELLUNG"));
    if (c.key) addAttrib(table, QStringLiteral("ID"), true);
    messages.clear();
    open();
    // Page 8 is set before OK so that the return to page 0 can be seen.
    dialog->findChild<PagedPanels*>()->setCurrentPage(8);
    edit("EName")->setText(QString::fromUtf8(c.name));
    edit("EKurzName")->setText(QString::fromUtf8(c.kurz));
    edit("EPKName")->setText(QString::fromUtf8(c.pk));
    ok();
    EXPECT_EQ(messages.entries(), c.boxes) << c.name;
    EXPECT_FALSE(dialog->getConfirmed()) << c.name;
    EXPECT_TRUE(dialog->isVisible()) << c.name;
    EXPECT_EQ(page(), 0) << c.name;
    EXPECT_EQ(dialog->focusWidget(), edit(c.focus)) << c.name;
    EXPECT_EQ(edit("EName")->text(), QString::fromUtf8(c.nameAfter)) << c.name;
    EXPECT_EQ(edit("EKurzName")->text(), QString::fromUtf8(c.kurzAfter)) << c.name;
    EXPECT_EQ(edit("EPKName")->text(), QString::fromUtf8(c.pk)) << c.name;
    EXPECT_EQ(table->getName(), QStringLiteral("BESTELLUNG")) << c.name;
    EXPECT_FALSE(project.isModified()) << c.name;
  }
}

// Top and left from the spin boxes reach the table on OK; a negative value such as -1 or -5 leaves
// that coordinate at 100. Width and height typed as 999 change neither. The result holds the
// cleaned names: "Bestellung Ä" becomes BESTELLUNG_AE, " bestä " becomes bestae and "pk_b "
// becomes PK_B. Memo text is stored with CR LF, while MTabellenOptionen is not stored. The result
// keeps the table's object ID, and the preview is gone.
TEST_F(TableDialog, OkHandsBackTheEditedCopyAndMovesOnlyByTopAndLeft) {
  const struct {
    int top, left;
    int wantTop, wantLeft;
  } cases[] = {{0, 0, 0, 0}, {250, 40, 250, 40}, {-1, 70, 100, 70}, {30, -5, 30, 100}};
  for (const auto& c : cases) {
    table->setTop(100);
    table->setLeft(100);
    table->setBoxSize(120, 80);
    project.setModified(false);
    open();
    EXPECT_EQ(spin("spedTop")->Value(), 100);
    EXPECT_EQ(spin("spedWidth")->Value(), 120);
    edit("EName")->setText(QStringLiteral("Bestellung Ä"));
    edit("EKurzName")->setText(QStringLiteral(" bestä "));
    edit("EPKName")->setText(QStringLiteral("pk_b "));
    memo("MemoBeschreibung")->setPlainText(QStringLiteral("a\nb"));
    memo("MemoToDo")->setPlainText(QStringLiteral("tun"));
    memo("Memo_Script_Start")->setPlainText(QStringLiteral("-- 1\n-- 2"));
    memo("Memo_Script_Ende")->setPlainText(QStringLiteral("-- ende"));
    memo("MTabellenOptionen")->setPlainText(QStringLiteral("nicht gespeichert"));
    spin("spedTop")->setValue(c.top);
    spin("spedLeft")->setValue(c.left);
    spin("spedWidth")->setValue(999);
    spin("spedHeight")->setValue(999);
    const std::int32_t before = project.getCounter()->getValue();
    ok();
    EXPECT_TRUE(messages.entries().isEmpty());
    ASSERT_TRUE(dialog->getConfirmed());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(project.getCounter()->getValue(), before + 1);  // the result copy
    EXPECT_TRUE(project.isModified());
    EXPECT_EQ(dialog->previewTable(), nullptr);
    std::unique_ptr<CEntity> result = dialog->takeResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getName(), QStringLiteral("BESTELLUNG_AE"));
    EXPECT_EQ(result->getKurzName(), QStringLiteral("bestae"));
    EXPECT_EQ(result->getPKName(), QStringLiteral("PK_B"));
    EXPECT_EQ(result->getBeschreibung(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(result->getToDo(), QStringLiteral("tun"));
    EXPECT_EQ(result->getScriptStart(), QStringLiteral("-- 1\r\n-- 2"));
    EXPECT_EQ(result->getScriptEnde(), QStringLiteral("-- ende"));
    EXPECT_EQ(result->getObject_ID(), table->getObject_ID());
    EXPECT_EQ(table->getName(), QStringLiteral("BESTELLUNG"));  // the caller copies the result in
    EXPECT_EQ(table->getBox().Top, c.wantTop) << c.top;
    EXPECT_EQ(table->getBox().Left, c.wantLeft) << c.left;
    EXPECT_EQ(result->getStoredTop(), c.wantTop) << c.top;
    EXPECT_EQ(table->getWidth(), 120);
    EXPECT_EQ(table->getHeight(), 80);
  }
}

// The table and key names are stored trimmed and made valid, as the script writes them; a name
// as long as the system takes passes, and without a key column the key name may stay empty.
TEST_F(TableDialog, OkStoresTheNamesInTheirValidForm) {
  // " kunden stammdaten der filiale n " becomes exactly 31 characters once trimmed, upper-cased
  // and given underscores, and it passes. Größe becomes GROESSE. Without a key column a blank key
  // name is stored empty. After OK the key edit shows the stored form.
  const struct {
    const char* name;
    const char* pk;
    bool key;
    const char* storedName;
    const char* storedPK;
  } cases[] = {
      {"KUNDE", "PK KUNDE", true, "KUNDE", "PK_KUNDE"},
      {" kunde ", " pk kunde ", true, "KUNDE", "PK_KUNDE"},
      {"Größe", "PK Größe", true, "GROESSE", "PK_GROESSE"},
      {" kunden stammdaten der filiale n ", "PK_KUNDEN", true, "KUNDEN_STAMMDATEN_DER_FILIALE_N", "PK_KUNDEN"},
      {"KUNDE", "  ", false, "KUNDE", ""},
      {"KUNDE", "", false, "KUNDE", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + std::string("/") + c.pk);
    table->Assign(CEntity(QStringLiteral("clone"), false, &project, project.getCounter()));
    if (c.key) addAttrib(table, QStringLiteral("KNR"), true);
    messages.clear();
    open();
    edit("EName")->setText(QString::fromUtf8(c.name));
    edit("EKurzName")->setText(QStringLiteral("k"));
    edit("EPKName")->setText(QString::fromUtf8(c.pk));
    ok();
    EXPECT_EQ(messages.entries(), QList<Entry>());
    ASSERT_TRUE(dialog->getConfirmed());
    EXPECT_EQ(edit("EPKName")->text(), QString::fromUtf8(c.storedPK));
    std::unique_ptr<CEntity> result = dialog->takeResult();
    EXPECT_EQ(result->getName(), QString::fromUtf8(c.storedName));
    EXPECT_EQ(result->getPKName(), QString::fromUtf8(c.storedPK));
  }
}

// At zoom 50 the spin boxes show the position 100 and 60 as stored. OK keeps the box top at 100,
// while getTop and getLeft give the halved values 50 and 30.
TEST_F(TableDialog, AtAnotherZoomThePositionStaysWhereItIs) {
  table->setZoomValue(50);
  table->setTop(100);
  table->setLeft(60);
  open();
  EXPECT_EQ(spin("spedTop")->Value(), 100);
  EXPECT_EQ(spin("spedLeft")->Value(), 60);
  ok();
  ASSERT_TRUE(dialog->getConfirmed());
  EXPECT_EQ(table->getBox().Top, 100);
  EXPECT_EQ(table->getTop(), 50);
  EXPECT_EQ(table->getLeft(), 30);
}

TEST_F(TableDialog, ColoursGoToTheTableOnlyOnOk) {
  const char* rows[] = {"BnEntityColor",         "BnEntityHeaderColor",   "BnEntityPKFKColor",
                        "BnEntityAttribColor",   "BnEntityDatentypColor", "PaintBoxLinienFarbeEntity"};
  for (bool confirm : {false, true}) {
    table->setBoxColors(1, 2, 3, 4, 5, 6);
    project.setModified(false);
    open();
    EXPECT_EQ(dialog->previewTable()->getHeaderColor(), 2);
    click(rows[1]);
    // The line colour row is a paint box, so it is reached with a mouse click rather than a button
    // click.
    QTest::mouseClick(Child<QWidget>(*dialog, rows[5]), Qt::LeftButton);
    EXPECT_EQ(dialog->previewTable()->getHeaderColor(), 0x123456);
    EXPECT_EQ(dialog->previewTable()->getLinieColor(), 0x123456);
    dialog->findChild<PagedPanels*>()->setCurrentPage(8);
    // Page 8 holds PaintBox1. Grabbing it renders the preview, so pixel (2,2) can be compared with
    // the diagram background colour.
    const QImage shown = Child<QWidget>(*dialog, "PaintBox1")->grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), ToQColor(project.getDiagrammColor()));
    EXPECT_EQ(shown.pixelColor(60, 40), ToQColor(0x123456));  // the box's frame line
    EXPECT_EQ(table->getHeaderColor(), 2);
    EXPECT_FALSE(project.isModified());
    if (confirm) {
      ok();
    } else {
      click("BnEsc");
    }
    const TColor header = confirm ? 0x123456 : 2;
    const TColor line = confirm ? 0x123456 : 6;
    EXPECT_EQ(table->getBackColor(), 1);
    EXPECT_EQ(table->getHeaderColor(), header);
    EXPECT_EQ(table->getDatentypColor(), 5);
    EXPECT_EQ(table->getLinieColor(), line);
    EXPECT_EQ(project.isModified(), confirm);
  }
}

// other is renamed to BESTELLUNG and was added first. The dialog must still take table's colours,
// and the chosen colour must reach table and leave other at 7. Keeping the name is refused as a
// duplicate because a different table holds it, and the name field shows BESTELLUNG again. After a
// rename, OK passes.
TEST_F(TableDialog, TheOwnEntryIsTheTableEvenWhenANamesakeStandsFirst) {
  other->setName(QStringLiteral("BESTELLUNG"));
  other->setBoxColors(7, 7, 7, 7, 7, 7);
  table->setBoxColors(1, 2, 3, 4, 5, 6);
  open();
  EXPECT_EQ(dialog->previewTable()->getBackColor(), 1);
  edit("EKurzName")->setText(QStringLiteral("b"));
  click("BnEntityColor");
  ok();
  EXPECT_EQ(messages.entries(),
            (QList<Entry>{{"warning", "Prüfung auf doppelte Namen", "Der Entityname ist schon vergeben!"}}));
  EXPECT_EQ(edit("EName")->text(), QStringLiteral("BESTELLUNG"));
  edit("EName")->setText(QStringLiteral("BESTELLUNG2"));
  ok();
  ASSERT_TRUE(dialog->getConfirmed());
  EXPECT_EQ(table->getBackColor(), 0x123456);
  EXPECT_EQ(other->getBackColor(), 7);
  EXPECT_EQ(dialog->takeResult()->getName(), QStringLiteral("BESTELLUNG2"));
}

// A name that differs from the table's own name only in case is not refused as a duplicate.
TEST_F(TableDialog, KeepingItsOwnNameInAnotherCasePasses) {
  addAttrib(table, QStringLiteral("ID"), false);
  open();
  edit("EName")->setText(QStringLiteral("bestellung"));
  edit("EPKName")->setText(QString());
  ok();
  EXPECT_TRUE(messages.entries().isEmpty());
  ASSERT_TRUE(dialog->getConfirmed());
  EXPECT_EQ(dialog->takeResult()->getPKName(), QString());  // no key column: an empty name is kept
}

// Each case gives the table columns A, B and so on, selects a grid row, clicks a button, and
// checks four things. First, the attribute dialog calls. Second, the names on the working copy and
// in the grid. Third, the selected row. Fourth, that the table itself is unchanged. New columns
// are proposed as Attribut plus the column count plus one, and a declined dialog adds nothing.
// With no columns the grid has one empty row, written {""}. Up on row 3 puts C before B and the
// selection follows to 2. At the first or last row nothing moves.
TEST_F(TableDialog, AttributeButtonsWorkOnTheCopyAtTheSelectedRow) {
  const struct {
    const char* what;
    int attribs;  // A, B, ... on the table
    int row;      // selected grid row
    const char* button;
    bool answer;       // attribute dialog and delete question
    QStringList calls;  // what the attribute dialog was opened on
    QStringList after;  // the copy's attributes, also the grid's names
    int selected;
  } cases[] = {
      {"add", 2, 1, "BnAttrib_Add", true, {"Attribut3 neu"}, {"A", "B", "Attribut3_X"}, 1},
      {"add cancelled", 2, 1, "BnAttrib_Add", false, {"Attribut3 neu"}, {"A", "B"}, 1},
      {"add to none", 0, 1, "BnAttrib_Add", true, {"Attribut1 neu"}, {"Attribut1_X"}, 1},
      {"insert", 2, 2, "BnAttrib_Insert", true, {"Attribut3 neu"}, {"A", "Attribut3_X", "B"}, 2},
      {"insert into none", 0, 1, "BnAttrib_Insert", true, {"Attribut1 neu"}, {"Attribut1_X"}, 1},
      {"edit", 2, 2, "BnAttrib_Edit", true, {"B"}, {"A", "B_X"}, 2},
      {"edit cancelled", 2, 2, "BnAttrib_Edit", false, {"B"}, {"A", "B"}, 2},
      {"edit none", 0, 1, "BnAttrib_Edit", true, {}, {""}, 1},
      {"delete", 3, 2, "BnAttrib_Delete", true, {}, {"A", "C"}, 2},
      {"delete declined", 2, 1, "BnAttrib_Delete", false, {}, {"A", "B"}, 1},
      {"delete none", 0, 1, "BnAttrib_Delete", true, {}, {""}, 1},
      {"copy", 2, 1, "BnAttrib_Copy", true, {"Attribut3 neu"}, {"A", "B", "Attribut3_X"}, 1},
      {"copy cancelled", 2, 1, "BnAttrib_Copy", false, {"Attribut3 neu"}, {"A", "B"}, 1},
      {"copy none", 0, 1, "BnAttrib_Copy", true, {}, {""}, 1},
      {"up", 3, 3, "BnAttribUp", true, {}, {"A", "C", "B"}, 2},
      {"up first", 2, 1, "BnAttribUp", true, {}, {"A", "B"}, 1},
      {"down", 3, 1, "BnAttribDown", true, {}, {"B", "A", "C"}, 2},
      {"down last", 2, 2, "BnAttribDown", true, {}, {"A", "B"}, 2},
      {"down none", 0, 1, "BnAttribDown", true, {}, {""}, 1},
  };
  for (const auto& c : cases) {
    table->Assign(CEntity(QStringLiteral("clone"), false, &project, project.getCounter()));
    table->setName(QStringLiteral("BESTELLUNG"));
    for (int i = 0; i < c.attribs; ++i) addAttrib(table, QString(QChar(u'A' + i)));
    attribCalls.clear();
    attribAnswer = c.answer;
    messages.clear();
    // The same answer feeds the yes/no question asked before a delete.
    messages.answerYesNo(c.answer);
    open();
    grid()->setCurrentCell(c.row, 2);
    click(c.button);
    EXPECT_EQ(attribCalls, c.calls) << c.what;
    const QStringList expected = c.after == QStringList{""} ? QStringList() : c.after;
    EXPECT_EQ(names(*dialog->workingCopy()), expected) << c.what;
    EXPECT_EQ(gridNames(), c.after) << c.what;
    EXPECT_EQ(grid()->Row(), c.selected) << c.what;
    EXPECT_EQ(names(*table), c.attribs ? QStringList({"A", "B", "C"}).mid(0, c.attribs) : QStringList()) << c.what;
    if (QString::fromUtf8(c.button) == QStringLiteral("BnAttrib_Delete") && c.attribs) {
      EXPECT_EQ(messages.entries().size(), 1) << c.what;
      // The question names the column at the selected row; row 2 of A, B, C asks about B.
      EXPECT_EQ(messages.entries().value(0).text,
                QStringLiteral("Wollen Sie wirklich das Attribut\r\n%1\r\nlöschen").arg(QChar(u'A' + c.row - 1)))
          << c.what;
    }
  }
}

// After the only column is deleted, the grid keeps a caption row and one data row, and every cell
// of both is blank.
TEST_F(TableDialog, DeletingTheLastAttributeLeavesOneEmptyRowWithoutCaptions) {
  addAttrib(table, QStringLiteral("A"));
  open();
  messages.answerYesNo(true);
  grid()->setCurrentCell(1, 2);
  click("BnAttrib_Delete");
  EXPECT_EQ(dialog->workingCopy()->getAttribCount(), 0);
  EXPECT_EQ(grid()->RowCount(), 2);
  for (int col = 0; col < grid()->ColCount(); ++col) {
    EXPECT_EQ(grid()->Cells(col, 0), QString()) << col;
    EXPECT_EQ(grid()->Cells(col, 1), QString()) << col;
  }
}

// The copy takes VARCHAR, length 30 and NOT NULL from A. It gets the proposed name Attribut2, with
// _X from the stub, and an object ID of its own. Grid row 2 shows 2, 30 and NOT NULL in columns 0,
// 4 and 7.
TEST_F(TableDialog, CopyTakesTheColumnDataButNotTheName) {
  CAttrib* a = addAttrib(table, QStringLiteral("A"), true);
  a->setDBS_DataTyp(QStringLiteral("VARCHAR"), 30, 0);
  a->setNotNull(true);
  open();
  grid()->setCurrentCell(1, 2);
  click("BnAttrib_Copy");
  const CAttrib* copied = dialog->workingCopy()->getAttrib(1);
  EXPECT_EQ(copied->getName(), QStringLiteral("Attribut2_X"));
  EXPECT_EQ(copied->getDataTypName(), QStringLiteral("VARCHAR"));
  EXPECT_NE(copied->getObject_ID(), a->getObject_ID());
  EXPECT_EQ(grid()->Cells(0, 2), QStringLiteral("2"));
  EXPECT_EQ(grid()->Cells(4, 2), QStringLiteral("30"));
  EXPECT_EQ(grid()->Cells(7, 2), QStringLiteral("NOT NULL"));
}

// Escape discards a delete, an add, an edit, a name change and a top change on the working copy.
// There is no result, the table keeps A, B, its name and top 100, and the project stays
// unmodified.
TEST_F(TableDialog, CancelKeepsTheTableAndItsAttributes) {
  addAttrib(table, QStringLiteral("A"));
  addAttrib(table, QStringLiteral("B"));
  table->setTop(100);
  open();
  messages.answerYesNo(true);
  grid()->setCurrentCell(1, 2);
  click("BnAttrib_Delete");
  click("BnAttrib_Add");
  grid()->setCurrentCell(1, 2);
  click("BnAttrib_Edit");
  edit("EName")->setText(QStringLiteral("ANDERS"));
  spin("spedTop")->setValue(5);
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->getConfirmed());
  EXPECT_EQ(dialog->takeResult(), nullptr);
  EXPECT_EQ(names(*table), (QStringList{"A", "B"}));
  EXPECT_EQ(table->getName(), QStringLiteral("BESTELLUNG"));
  EXPECT_EQ(table->getBox().Top, 100);
  EXPECT_FALSE(project.isModified());
}

// Uses the real attribute dialog. OK with the name KNR puts KNR on the working copy, and Esc adds
// nothing. The table stays without columns either way.
TEST_F(TableDialog, AddOpensTheAttributeDialogOnTheWorkingCopy) {
  const struct {
    const char* button;
    QStringList after;
  } answers[] = {{"BnEsc", {}}, {"BnOk", {"KNR"}}};
  for (const auto& a : answers) {
    open(nullptr, true);
    QString seen;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
          // The queued lambda runs once the modal attribute dialog is handling events, so the
          // active modal widget is that dialog.
          QWidget* w = QApplication::activeModalWidget();
          ASSERT_NE(w, nullptr);
          seen = w->objectName();
          w->findChild<QLineEdit*>("EName")->setText("KNR");
          QTest::mouseClick(w->findChild<QPushButton*>(a.button), Qt::LeftButton);
          // A refusal would keep it open; the test must not hang on it.
          if (w->isVisible()) QTest::mouseClick(w->findChild<QPushButton*>("BnEsc"), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    click("BnAttrib_Add");
    EXPECT_EQ(seen, QStringLiteral("FL_AttribEinst"));
    EXPECT_EQ(names(*dialog->workingCopy()), a.after) << a.button;
    EXPECT_EQ(names(*table), QStringList());
  }
}
