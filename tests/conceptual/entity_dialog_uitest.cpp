/*
 * Tests the entity settings dialog by driving its widgets and checking what it shows, what message
 * boxes it raises and what it hands back. The fixture builds a project whose boxes go to a
 * recording message service, then calls Prepare and show; the dialog edits a working copy of the
 * entity. A successful OK returns a further copy through takeResult, while the colours and the box
 * position are written to the given entity itself. The attribute dialog and the colour chooser are
 * swapped for scripted lambdas through editAttrib and chooseColor, so no test waits on a modal
 * window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <optional>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dialogs/TFK_CEntityEinst.h"
#include "frame/ui/TOroGrid.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "support/DialogChildren.h"
#include "support/DrawListDump.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

using Entry = RecordingMessageService::Entry;

// Expected text of the error box for a name or short name that breaks the naming rule, for example
// one starting with a digit; several tests compare against it.
const QString kInvalid =
    "Bitte eine gültigen Bezeichnung eingeben.\r\nDer Name muss mit einem Buchstaben anfangen und darf nur folgende "
    "Zeichen enthalten:\r\nA..Z, 0..9, _";

// Cells takes the column first and the row second; row 0 holds the titles, so with three
// attributes and rowCount 4 this returns three entries.
QStringList Column(const TOroGrid* grid, int col) {
  QStringList out;
  for (int r = 1; r < grid->rowCount(); ++r) out << grid->Cells(col, r);
  return out;
}

// Attribute names in list order, used to show that the entity itself stays unchanged while the
// grid changes.
QStringList Names(const K::CEntity& e) {
  QStringList out;
  for (const K::CAttrib* a : e.getAttribliste().items()) out << a->getName();
  return out;
}

// Object ids in list order; equal lists after Cancel show that the same attribute objects were
// kept.
QList<std::int32_t> Ids(const K::CEntity& e) {
  QList<std::int32_t> out;
  for (const K::CAttrib* a : e.getAttribliste().items()) out << a->getObject_ID();
  return out;
}

// Stands in for the attribute dialog: records each call and answers from a script (OK renames
// the attribute; no answer left means Cancel).
struct AttribScript {
  // One line per call, in the form "name new=0|1 owner=... pk=type/precision", so a whole session
  // can be compared at once.
  QStringList calls;
  // Answers are used first in, first out; std::nullopt stands for Cancel.
  std::deque<std::optional<QString>> answers;
  // Set only after open, because the working copy exists only once Prepare has run; each call
  // checks that the dialog passes that copy's list and not the entity's.
  const K::CAttribliste* expectedList = nullptr;

  void ok(const QString& newName) { answers.push_back(newName); }
  void cancel() { answers.push_back(std::nullopt); }
  auto fn() {
    return [this](QWidget*, K::CAttrib& a, const QString& owner, K::CAttribliste& list, bool isNew,
                  K::CDataBase_TypListe* types, std::int32_t pkTyp, std::int32_t pkPrecision) {
      // Recorded before the checks and the answer, so cancelled calls show up in calls as well.
      calls << QString("%1 new=%2 owner=%3 pk=%4/%5").arg(a.getName()).arg(isNew ? 1 : 0).arg(owner).arg(pkTyp).arg(pkPrecision);
      EXPECT_EQ(&list, expectedList);
      EXPECT_NE(types, nullptr);
      // An empty queue answers like Cancel, returning false without touching the attribute.
      if (answers.empty()) return false;
      const std::optional<QString> answer = answers.front();
      answers.pop_front();
      if (!answer) return false;
      // Renaming the attribute in place is how an OK answer becomes visible in the grid.
      a.setName(*answer);
      return true;
    };
  }
};

// Members are built in declaration order: the message service and pane exist before the project,
// and counter must follow project because it binds to the project's counter.
struct KEntityDialog : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::RecordingPane pane;
  K::CProject project{&pane};
  CCounter& counter = *project.getCounter();
  TFK_CEntityEinst dialog;

  // The program's attribute dialog would run modally; here every attribute dialog is cancelled
  // unless a test scripts it.
  KEntityDialog() {
    // The default accepts any argument list and returns false, so every attribute dialog counts as
    // cancelled.
    dialog.editAttrib = [](auto&&...) { return false; };
  }

  // The modified flag is cleared first so a test can tell whether OK or Cancel set it; Prepare
  // must run before show.
  void open(K::CEntity& e, const K::EntityList* list) {
    project.setModified(false);
    dialog.Prepare(project, e, list, counter);
    dialog.show();
  }
  // Passing the project's list makes the entity its own entry, which enables the colour group and
  // checks the name against the other entries.
  void open(K::CEntity& e) { open(e, &project.getEntityList()); }
  int page() { return dialog.findChild<PagedPanels*>()->currentPage(); }
  TOroGrid* grid() { return Child<TOroGrid>(dialog, "GridAttrib"); }
  QLineEdit* field(const char* name) { return Child<QLineEdit>(dialog, name); }
};

}  // namespace

// A filled entity shows in every field, and OK returns a cleaned copy while the entity itself
// keeps its old name.
TEST_F(KEntityDialog, FillsFromTheEntityAndOkHandsBackACopy) {
  K::CEntity* e = ktest::AddEntity(project, "KUNDE", {"*KUNDENNR:INTEGER", "NAME", "ORT"});
  e->setKurzName("kd");
  e->setBeschreibung("Zeile 1\r\nZeile 2");
  e->setTop(120);
  e->setLeft(40);
  e->setBoxSize(150, 90);
  // Index 1 is the second attribute, NAME, which is why the unique column shows UQ_NAME on the
  // second row.
  e->getAttrib(1)->setUnique(true);
  e->getAttrib(1)->setUniqueName("UQ_NAME");
  open(*e);

  EXPECT_EQ(dialog.objectName(), "FK_CEntityEinst");
  EXPECT_EQ(dialog.windowTitle(), "Einstellungen eines Entities:  KUNDE");
  EXPECT_EQ(field("EName")->text(), "KUNDE");
  EXPECT_FALSE(field("EName")->isReadOnly());
  EXPECT_EQ(field("EKurzName")->text(), "kd");
  // The stored CR LF line breaks appear as plain newlines in both text fields.
  EXPECT_EQ(Child<QPlainTextEdit>(dialog, "MemoBeschreibung")->toPlainText(), "Zeile 1\nZeile 2");
  EXPECT_EQ(Child<QPlainTextEdit>(dialog, "MTabellenOptionen")->toPlainText(), "Zeile 1\nZeile 2");
  EXPECT_EQ(Child<QLabel>(dialog, "L_Objekt_ID")->text(), QString::number(e->getObject_ID()));
  // With attributes the dialog opens on page 1; an entity without them opens on page 0.
  EXPECT_EQ(page(), 1);
  // One title row plus one row for each of the three attributes.
  ASSERT_EQ(grid()->rowCount(), 4);
  ASSERT_EQ(grid()->ColCount(), 13);
  QStringList titles;
  for (int c = 0; c < 13; ++c) titles << grid()->Cells(c, 0);
  EXPECT_EQ(titles, QStringList({"", "Schlüssel", "Name", "Datentyp", "Länge", "Precision", "NOT NULL", "Default-Y/N",
                                 "Default-Wert", "Check-Bedingung", "Unique-Bedingung", "Multi-Attrib",
                                 "Beschreibung"}));
  EXPECT_EQ(Column(grid(), 0), QStringList({"1", "2", "3"}));
  EXPECT_EQ(Column(grid(), 1), QStringList({"PK", "", ""}));
  EXPECT_EQ(Column(grid(), 2), QStringList({"KUNDENNR", "NAME", "ORT"}));
  EXPECT_EQ(Column(grid(), 3), QStringList({"INTEGER", "CHAR", "CHAR"}));
  // The INTEGER key column has an empty length, while the two CHAR columns show 40.
  EXPECT_EQ(Column(grid(), 4), QStringList({"", "40", "40"}));
  EXPECT_EQ(Column(grid(), 6), QStringList({"NOT NULL", "", ""}));
  // A dash marks an attribute without a unique constraint.
  EXPECT_EQ(Column(grid(), 10), QStringList({"-", "UQ_NAME", "-"}));
  const struct {
    const char* name;
    std::int32_t value;
  } positions[] = {{"spedTop", 120}, {"spedLeft", 40}, {"spedWidth", 150}, {"spedHeight", 90}};
  for (const auto& p : positions) EXPECT_EQ(Child<SpinEdit>(dialog, p.name)->Value(), p.value) << p.name;

  // Traced through the expected result, " Größe " is trimmed and upper-cased, ö becomes OE and ß
  // becomes SS, giving GROESSE.
  field("EName")->setText(" Größe ");
  // The short name is trimmed and lower-cased: " GR " becomes "gr".
  field("EKurzName")->setText(" GR ");
  Child<QPlainTextEdit>(dialog, "MemoBeschreibung")->setPlainText("neu\nzwei");
  // Only the description field reaches the result; the text typed into the table options field is
  // lost.
  Child<QPlainTextEdit>(dialog, "MTabellenOptionen")->setPlainText("geht verloren");
  Click(dialog, "BnOk");
  EXPECT_TRUE(messages.entries().isEmpty());
  ASSERT_TRUE(dialog.getAccepted());
  EXPECT_FALSE(dialog.isVisible());
  // OK marks the project modified even though the given entity still has its old name.
  EXPECT_TRUE(project.isModified());
  // The entity itself waits for the caller.
  EXPECT_EQ(e->getName(), "KUNDE");
  // The caller takes ownership of the copy; a refused OK or Cancel leaves it null.
  std::unique_ptr<K::CEntity> result = dialog.takeResult();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->hasBox());
  EXPECT_EQ(result->getName(), "GROESSE");
  EXPECT_EQ(result->getKurzName(), "gr");
  EXPECT_EQ(result->getBeschreibung(), "neu\r\nzwei");
  EXPECT_EQ(Names(*result), QStringList({"KUNDENNR", "NAME", "ORT"}));
}

// Even without attributes the grid keeps a title row and one empty row.
TEST_F(KEntityDialog, EntityWithoutAttributesOpensOnTheFirstPage) {
  K::CEntity* e = ktest::AddEntity(project, "LEER");
  open(*e);
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(grid()->rowCount(), 2);
  EXPECT_EQ(grid()->Cells(2, 0), "Name");
  EXPECT_EQ(Column(grid(), 2), QStringList({""}));
}

TEST_F(KEntityDialog, OkRefusesTheFirstFaultAndWritesNothing) {
  // One character over the 30 allowed.
  const QString a31(31, 'A');
  // 30 typed characters, but cleaning turns Ä into AE, giving 31 and failing the length check.
  const QString umlaut = QString(29, 'A') + "Ä";
  const QString umlautClean = QString(29, 'A') + "AE";
  // The first name in the text is the cleaned one, the second is that name cut to 30 characters.
  const QString lengthText = "Der Prüfung auf maximale Länge-Name darf maximal 30 Zeichen lang sein\r\nName: %1\r\nName: %2";
  const struct Case {
    const char* why;
    QString entity;                 // the edited entity beside KUNDE
    QString storedKurz;             // its short name
    std::optional<QString> name;    // typed; none keeps the filled text
    std::optional<QString> kurz;
    QList<Entry> boxes;
    const char* focus;
    QString nameShown;              // EName afterwards
  } cases[] = {
      {"empty name", "ARTIKEL", "art", "  ", {}, {{"error", "Fehler", "Bitte eine Bezeichnung eingeben"}}, "EName",
       "  "},
      {"31 characters", "ARTIKEL", "art", a31, {},
       {{"warning", "Prüfung der Namenslänge", lengthText.arg(a31, QString(30, 'A'))}}, "EName", a31},
      {"digit first", "ARTIKEL", "art", "1KUNDE", {}, {{"error", "Fehler", kInvalid}}, "EName", "1KUNDE"},
      {"cleaned name too long", "ARTIKEL", "art", umlaut, {},
       {{"warning", "Prüfung der Namenslänge", lengthText.arg(umlautClean, umlautClean.left(30))}}, "EName", umlaut},
      {"empty short name", "ARTIKEL", "art", {}, " ",
       {{"error", "Fehler", "Bitte eine Bezeichnung für den Kurznamen eingeben"}}, "EKurzName", "ARTIKEL"},
      {"proposal too long", "KUNDEN_ADRESSE", "", {}, {},
       {{"error", "Hinweis", "Für den Kurznamen ist eine maximale Länge von 8 Buchstaben erlaubt\r\nkundenad"}},
       "EKurzName", "KUNDEN_ADRESSE"},
      {"short name digit first", "ARTIKEL", "art", {}, "1abc", {{"error", "Fehler", kInvalid}}, "EKurzName",
       "ARTIKEL"},
      {"name of another entity", "ARTIKEL", "art", "kunde", {},
       {{"error", "Fehler", "Der Entityname ist schon vergeben!"}}, "EName", "ARTIKEL"},
      // The field turns what is typed to upper case; a pasted copy keeps its mixed-case name.
      {"name of a pasted copy in other case", "ARTIKEL", "art", "posten_kopie", {},
       {{"error", "Fehler", "Der Entityname ist schon vergeben!"}}, "EName", "ARTIKEL"},
  };
  // Each case builds its own project, holding KUNDE and a mixed-case POSTEN_Kopie, so the cases
  // share no state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    K::CProject p(&pane);
    ktest::AddEntity(p, "KUNDE");
    ktest::AddEntity(p, "POSTEN_Kopie");
    K::CEntity* e = ktest::AddEntity(p, c.entity, {"A1"});
    e->setKurzName(c.storedKurz);
    p.setModified(false);
    TFK_CEntityEinst d;
    d.Prepare(p, *e, &p.getEntityList(), *p.getCounter());
    d.show();
    if (c.name) Child<QLineEdit>(d, "EName")->setText(*c.name);
    if (c.kurz) Child<QLineEdit>(d, "EKurzName")->setText(*c.kurz);
    // Opening another page first shows that a fault brings the dialog back to page 0.
    d.findChild<PagedPanels*>()->setCurrentPage(4);
    // Clearing first means only the boxes raised by this OK are compared.
    messages.clear();
    Click(d, "BnOk");
    EXPECT_EQ(messages.entries(), c.boxes);
    EXPECT_FALSE(d.getAccepted());
    EXPECT_TRUE(d.isVisible());
    // The focus goes to the field at fault, and a refused name stays shown as typed.
    EXPECT_EQ(d.findChild<PagedPanels*>()->currentPage(), 0);
    EXPECT_EQ(d.focusWidget(), Child<QWidget>(d, c.focus));
    EXPECT_EQ(Child<QLineEdit>(d, "EName")->text(), c.nameShown);
    EXPECT_EQ(e->getName(), c.entity);
    // A refused OK writes nothing, so the flag cleared before opening stays false.
    EXPECT_FALSE(p.isModified());
    EXPECT_EQ(d.takeResult(), nullptr);
    // Escape still closes without accepting after a refused OK.
    Click(d, "BnEsc");
    EXPECT_FALSE(d.getAccepted());
  }
}

// Up to eight characters are taken; a longer proposal is refused with a hint quoting the name cut
// short.
TEST_F(KEntityDialog, ShortNamesOfUpToEightLettersAreTaken) {
  const struct {
    const char* name;
    const char* kurz;  // typed; empty keeps the proposal
    const char* shown;
    QList<Entry> boxes;
  } cases[] = {
      {"LIEFERER", "", "lieferer", {}},
      {"LIEFERANT", "", "lieferant",
       {{"error", "Hinweis", "Für den Kurznamen ist eine maximale Länge von 8 Buchstaben erlaubt\r\nlieferan"}}},
      {"ARTIKEL", " artikel1 ", "artikel1", {}},
      // The transfer composes names with the short name: it is stored as a name, in lower case.
      {"ARTIKEL", "art-nr", "art_nr", {}},
      {"KUNDE", " Kd Nr ", "kd_nr", {}},
      {"MUELLER", "Müller", "mueller", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    K::CProject p(&pane);
    K::CEntity* e = ktest::AddEntity(p, c.name);
    e->setKurzName("");
    TFK_CEntityEinst d;
    d.Prepare(p, *e, &p.getEntityList(), *p.getCounter());
    d.show();
    // An empty entry leaves the proposal built from the name in the field.
    if (*c.kurz) Child<QLineEdit>(d, "EKurzName")->setText(c.kurz);
    messages.clear();
    Click(d, "BnOk");
    EXPECT_EQ(messages.entries(), c.boxes);
    // The dialog accepts exactly when no box was raised.
    EXPECT_EQ(d.getAccepted(), c.boxes.isEmpty());
    if (!c.boxes.isEmpty()) {
      EXPECT_EQ(Child<QLineEdit>(d, "EKurzName")->text(), c.shown);
      // On refusal the field keeps the full proposal, for example "lieferant".
      continue;
    }
    const std::unique_ptr<K::CEntity> result = d.takeResult();
    EXPECT_EQ(result ? result->getKurzName() : QString("no result"), c.shown);
  }
}

// A reserved word raises two boxes: first one whose text starts with "Fehler in der Namensgebung",
// then the invalid-name error.
TEST_F(KEntityDialog, AReservedNameShowsTheCatalogueBoxFirst) {
  K::CEntity* e = ktest::AddEntity(project, "ARTIKEL");
  open(*e);
  field("EName")->setText("SELECT");
  Click(dialog, "BnOk");
  ASSERT_EQ(messages.entries().size(), 2);
  EXPECT_TRUE(messages.entries()[0].text.startsWith("Fehler in der Namensgebung"));
  EXPECT_EQ(messages.entries()[1], (Entry{"error", "Fehler", kInvalid}));
  EXPECT_FALSE(dialog.getAccepted());
}

TEST_F(KEntityDialog, AnEmptyShortNameIsProposedFromTheName) {
  const struct {
    const char* name;
    const char* kurz;
    const char* shown;
  } cases[] = {
      {"Alt Bau", "", "alt_bau"},
      {"Best.-Pos 1", "", "bestpos_"},
      {"Alt Bau", "ab", "ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case adds another entity to the same project; Prepare alone fills the short name field,
    // so show is not needed.
    K::CEntity* e = ktest::AddEntity(project, "X");
    e->setName(c.name);
    e->setKurzName(c.kurz);
    TFK_CEntityEinst d;
    d.Prepare(project, *e, &project.getEntityList(), counter);
    EXPECT_EQ(Child<QLineEdit>(d, "EKurzName")->text(), c.shown);
  }
}

TEST_F(KEntityDialog, AttributeCommandsChangeOnlyTheWorkingCopy) {
  // These two values reach every attribute dialog call as pk=2/12.
  project.setPrimarykeyTyp(2);
  project.setPrimaryNumerik(12);
  K::CEntity* e = ktest::AddEntity(project, "KUNDE", {"*KUNDENNR:INTEGER", "NAME", "ORT"});
  const QList<std::int32_t> ids = Ids(*e);
  AttribScript script;
  dialog.editAttrib = script.fn();
  open(*e);
  script.expectedList = &dialog.workingCopy()->getAttribliste();
  auto names = [&] { return Column(grid(), 2); };

  // Attribute rows start at 1, so row 2 selects NAME.
  grid()->setRow(2);
  script.ok("NACHNAME");
  Click(dialog, "BnAttrib_Edit");
  EXPECT_EQ(names(), QStringList({"KUNDENNR", "NACHNAME", "ORT"}));

  // A cancelled Add leaves the grid alone but has used its number.
  const std::int32_t before = counter.getValue();
  // The counter still advances by one because the new attribute got its number before the dialog
  // was asked.
  script.cancel();
  Click(dialog, "BnAttrib_Add");
  EXPECT_EQ(counter.getValue(), before + 1);
  EXPECT_EQ(grid()->rowCount(), 4);

  // The name typed here, not the stored name, is passed as the owner to later attribute dialogs.
  field("EName")->setText("KUNDIN");
  script.ok("PLZ");
  Click(dialog, "BnAttrib_Add");
  EXPECT_EQ(names(), QStringList({"KUNDENNR", "NACHNAME", "ORT", "PLZ"}));
  // The first column is renumbered after each change.
  EXPECT_EQ(Column(grid(), 0), QStringList({"1", "2", "3", "4"}));

  grid()->setRow(1);
  script.cancel();
  // The cancelled copy adds no row; the accepted one, renamed KUNDENNR2, keeps the key mark and
  // INTEGER type of row 1.
  Click(dialog, "BnAttrib_Copy");
  script.ok("KUNDENNR2");
  Click(dialog, "BnAttrib_Copy");
  EXPECT_EQ(names(), QStringList({"KUNDENNR", "NACHNAME", "ORT", "PLZ", "KUNDENNR2"}));
  EXPECT_EQ(grid()->Cells(1, 5), "PK");
  EXPECT_EQ(grid()->Cells(3, 5), "INTEGER");

  // Both Add calls propose Attribut4, since the cancelled one added nothing to the list.
  EXPECT_EQ(script.calls, QStringList({"NAME new=0 owner=KUNDE pk=2/12", "Attribut4 new=1 owner=KUNDE pk=2/12",
                                       "Attribut4 new=1 owner=KUNDIN pk=2/12", "KUNDENNR new=1 owner=KUNDIN pk=2/12",
                                       "KUNDENNR new=1 owner=KUNDIN pk=2/12"}));

  // Up on the first row and Down on the last do nothing.
  const struct {
    int row;
    const char* button;
    QStringList names;
    int rowAfter;
  } moves[] = {
      {1, "BnAttribUp", {"KUNDENNR", "NACHNAME", "ORT", "PLZ", "KUNDENNR2"}, 1},
      {5, "BnAttribDown", {"KUNDENNR", "NACHNAME", "ORT", "PLZ", "KUNDENNR2"}, 5},
      {3, "BnAttribUp", {"KUNDENNR", "ORT", "NACHNAME", "PLZ", "KUNDENNR2"}, 2},
      {1, "BnAttribDown", {"ORT", "KUNDENNR", "NACHNAME", "PLZ", "KUNDENNR2"}, 2},
  };
  // The selection follows the moved row; row 3 moved up selects row 2.
  for (const auto& m : moves) {
    SCOPED_TRACE(m.button);
    grid()->setRow(m.row);
    Click(dialog, m.button);
    EXPECT_EQ(names(), m.names);
    EXPECT_EQ(grid()->Row(), m.rowAfter);
  }
  // The key marks move with their rows: KUNDENNR is now row 2 and KUNDENNR2 row 5.
  EXPECT_EQ(Column(grid(), 1), QStringList({"", "PK", "", "", "PK"}));

  grid()->setRow(1);
  // Answering No keeps the attribute; the Yes that follows deletes ORT, now on row 1.
  messages.answerYesNo(false);
  Click(dialog, "BnAttrib_Delete");
  EXPECT_EQ(names().size(), 5);
  messages.answerYesNo(true);
  Click(dialog, "BnAttrib_Delete");
  EXPECT_EQ(names(), QStringList({"KUNDENNR", "NACHNAME", "PLZ", "KUNDENNR2"}));
  // Both clicks asked the same question, naming ORT.
  EXPECT_EQ(messages.entries().size(), 2);
  EXPECT_EQ(messages.entries()[0],
            (Entry{"yesno", "Attribut löschen", "Wollen Sie wirklich das Attribut\r\nORT\r\nlöschen"}));

  // A double click on a row edits its attribute.
  script.calls.clear();
  script.cancel();
  // item takes the row first and the column second, unlike Cells; row 3 is PLZ after the deletion.
  const QRect cell = grid()->visualItemRect(grid()->item(3, 2));
  // The single click selects the row, so the double click edits PLZ.
  QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(script.calls, QStringList({"PLZ new=0 owner=KUNDIN pk=2/12"}));

  // The entity is untouched, and Cancel keeps it so.
  EXPECT_EQ(Names(*e), QStringList({"KUNDENNR", "NAME", "ORT"}));
  Click(dialog, "BnEsc");
  EXPECT_FALSE(dialog.getAccepted());
  EXPECT_EQ(dialog.takeResult(), nullptr);
  EXPECT_EQ(Names(*e), QStringList({"KUNDENNR", "NAME", "ORT"}));
  // Cancel keeps the same attribute objects, not just the same names.
  EXPECT_EQ(Ids(*e), ids);
  EXPECT_FALSE(project.isModified());
}

TEST_F(KEntityDialog, CommandsWithoutAnAttributeDoNothing) {
  K::CEntity* e = ktest::AddEntity(project, "LEER", {"EINZIG"});
  AttribScript script;
  dialog.editAttrib = script.fn();
  open(*e);
  script.expectedList = &dialog.workingCopy()->getAttribliste();
  grid()->setRow(1);
  messages.answerYesNo(true);
  // The only attribute is deleted from the working copy.
  Click(dialog, "BnAttrib_Delete");
  // The last one gone: one empty row, the titles gone with it.
  EXPECT_EQ(dialog.workingCopy()->getAttribCount(), 0);
  ASSERT_EQ(grid()->rowCount(), 2);
  // Unlike an entity opened without attributes, deleting the last one also clears the title row.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 13; ++c) EXPECT_EQ(grid()->Cells(c, r), "") << c << "," << r;

  messages.clear();
  // With no attribute left, none of these commands calls the attribute dialog or raises a box.
  for (const char* button : {"BnAttrib_Edit", "BnAttrib_Delete", "BnAttrib_Copy", "BnAttribUp", "BnAttribDown"}) {
    SCOPED_TRACE(button);
    grid()->setRow(1);
    Click(dialog, button);
    EXPECT_TRUE(script.calls.isEmpty());
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_EQ(grid()->rowCount(), 2);
  }
  // The deletion touched only the working copy.
  EXPECT_EQ(Names(*e), QStringList({"EINZIG"}));
}

TEST_F(KEntityDialog, ObjectNumbersComeFromTheProjectCounter) {
  K::CEntity* e = ktest::AddEntity(project, "KUNDE", {"*KUNDENNR:INTEGER", "NAME", "ORT"});
  const std::int32_t start = counter.getValue();
  open(*e);
  // The preview, the working copy and its three attributes.
  EXPECT_EQ(counter.getValue(), start + 5);
  for (std::int32_t id : Ids(*dialog.workingCopy())) EXPECT_FALSE(Ids(*e).contains(id));
  Click(dialog, "BnAttrib_Add");
  // Add takes a number even though the default attribute dialog cancels.
  EXPECT_EQ(counter.getValue(), start + 6);
  Click(dialog, "BnOk");
  ASSERT_TRUE(dialog.getAccepted());
  // The result copy and its three attributes.
  EXPECT_EQ(counter.getValue(), start + 10);
}

TEST_F(KEntityDialog, OnlyPositionsOfZeroOrMoreMoveTheBox) {
  const struct {
    std::int32_t top, left;
    std::int32_t topAfter, leftAfter;
  } cases[] = {{-5, 300, 120, 300}, {0, -1, 0, 40}, {-1, -1, 120, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1,%2").arg(c.top).arg(c.left).toStdString());
    K::CEntity* e = ktest::AddEntity(project, QString("E%1").arg(project.getEntityCount()));
    e->setTop(120);
    e->setLeft(40);
    e->setBoxSize(150, 90);
    TFK_CEntityEinst d;
    d.Prepare(project, *e, &project.getEntityList(), counter);
    Child<SpinEdit>(d, "spedTop")->setValue(c.top);
    Child<SpinEdit>(d, "spedLeft")->setValue(c.left);
    Child<SpinEdit>(d, "spedWidth")->setValue(999);
    Child<SpinEdit>(d, "spedHeight")->setValue(999);
    Click(d, "BnOk");
    ASSERT_TRUE(d.getAccepted());
    // OK writes the position to the given entity directly, without takeResult.
    EXPECT_EQ(e->getTop(), c.topAfter);
    EXPECT_EQ(e->getLeft(), c.leftAfter);
    EXPECT_EQ(e->getWidth(), 150);
    EXPECT_EQ(e->getHeight(), 90);
    // The copy carries the position, so the caller's Assign does not put back the old one.
    const std::unique_ptr<K::CEntity> result = d.takeResult();
    e->Assign(*result);
    EXPECT_EQ(e->getStoredTop(), c.topAfter);
    EXPECT_EQ(e->getStoredLeft(), c.leftAfter);
  }
}

// Weak by relation locks the box and extends its caption; the caption turns red whenever it is
// checked.
TEST_F(KEntityDialog, WeakFlagBoxByTheEntitysFlags) {
  const struct {
    bool weak, byRelation;
    const char* caption;
    bool enabled;
    bool red;
    bool clickIt;
    bool weakAfter;
  } cases[] = {
      {false, false, "Entity ist ein Weak-Entity", true, false, true, true},
      {true, false, "Entity ist ein Weak-Entity", true, true, true, false},
      {false, true, "Entity ist ein Weak-Entity / Relation", false, true, true, false},
      {true, true, "Entity ist ein Weak-Entity / Relation", false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 %2").arg(c.weak ? 1 : 0).arg(c.byRelation ? 1 : 0).toStdString());
    K::CEntity* e = ktest::AddEntity(project, QString("E%1").arg(project.getEntityCount()));
    e->setWeakEntity(c.weak);
    e->setWeakByRelation(c.byRelation);
    TFK_CEntityEinst d;
    d.Prepare(project, *e, &project.getEntityList(), counter);
    d.show();
    auto* box = Child<QCheckBox>(d, "chWeakEntity");
    EXPECT_EQ(box->text(), c.caption);
    EXPECT_EQ(box->isChecked(), c.weak || c.byRelation);
    EXPECT_EQ(box->isEnabled(), c.enabled);
    EXPECT_EQ(box->palette().color(QPalette::WindowText) == QColor(Qt::red), c.red);
    // QCheckBox::click does nothing on a disabled box, so in the third case weakness stays off.
    if (c.clickIt) box->click();
    Click(d, "BnOk");
    const std::unique_ptr<K::CEntity> result = d.takeResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->isWeakEntity(), c.weakAfter);
    // The relation flag passes through unchanged in every case.
    EXPECT_EQ(result->isWeakByRelation(), c.byRelation);
  }
}

TEST_F(KEntityDialog, ColoursGoToTheOwnBoxAtOkOnly) {
  // Two entities of one name (as a file may bring them): the dialog edits the one it was given.
  K::CEntity* first = ktest::AddEntity(project, "KUNDE");
  K::CEntity* second = ktest::AddEntity(project, "KUNDE");
  // Gives the second entity a background that differs from the first's, so the test can tell which
  // box is shown.
  second->getBox().BackColor = 0x123456;
  const TEntityBox firstBox = first->getBox();
  const TEntityBox secondBox = second->getBox();
  QList<TColor> offered;
  TColor next = 0x10;
  // Records each offered colour and answers 0x10, 0x11 and so on in click order.
  dialog.chooseColor = [&](QWidget*, TColor& c) {
    offered << c;
    c = next++;
    return true;
  };
  open(*second);
  EXPECT_TRUE(Child<QGroupBox>(dialog, "GroupBoxEntityFarben")->isEnabled());
  EXPECT_EQ(Child<ColorSample>(dialog, "PaintBoxHintergrundfarbeEntity")->color(), 0x123456u);
  EXPECT_TRUE(Child<ColorSample>(dialog, "PaintBoxLinienFarbeEntity")->lineMode());
  // The preview draws with the entity's background colour and a placeholder name.
  EXPECT_TRUE(DumpDrawList(dialog.PreviewDrawing()).contains("fill 123456"));
  EXPECT_TRUE(DumpDrawList(dialog.PreviewDrawing()).contains("\"noname\""));

  const char* buttons[] = {"BnEntityColor",       "BnEntityHeaderColor",   "BnEntityPKFKColor",
                           "BnEntityAttribColor", "BnEntityDatentypColor", "PaintBoxLinienFarbeEntity"};
  // The line colour sample also opens the chooser when clicked, making six colours in all.
  for (const char* b : buttons) Click(dialog, b);
  EXPECT_EQ(offered, (QList<TColor>{0x123456, secondBox.HeaderColor, secondBox.PKFKColor, secondBox.AttribColor,
                                    secondBox.DatentypColor, secondBox.LinieColor}));
  EXPECT_EQ(Child<ColorSample>(dialog, "PaintBoxLinienFarbeEntity")->color(), 0x15u);
  EXPECT_TRUE(DumpDrawList(dialog.PreviewDrawing()).contains("fill 10\n"));
  // Choosing colours changes only the dialog, not the entity or the modified flag.
  EXPECT_EQ(second->getBox().BackColor, 0x123456u);
  EXPECT_FALSE(project.isModified());
  const QImage picture = Child<QWidget>(dialog, "PaintBox1")->grab().toImage();
  // The pixel at (1,1) shows the project's diagram colour as background.
  EXPECT_EQ(picture.pixelColor(1, 1), ToQColor(project.getDiagrammColor()));

  // The other KUNDE makes the unchanged name a duplicate.
  Click(dialog, "BnOk");
  // A refused OK writes no colours either.
  EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", "Der Entityname ist schon vergeben!"}}));
  EXPECT_EQ(second->getBox().BackColor, 0x123456u);
  field("EName")->setText("KUNDE2");
  Click(dialog, "BnOk");
  ASSERT_TRUE(dialog.getAccepted());
  const TEntityBox& b = second->getBox();
  // Each colour lands in the field of the button that chose it, in click order.
  EXPECT_EQ((QList<TColor>{b.BackColor, b.HeaderColor, b.PKFKColor, b.AttribColor, b.DatentypColor, b.LinieColor}),
            (QList<TColor>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15}));
  // The first KUNDE keeps its colours, so the dialog writes to the entity it was given, not to one
  // found by name.
  EXPECT_EQ(first->getBox().BackColor, firstBox.BackColor);
  EXPECT_EQ(first->getBox().LinieColor, firstBox.LinieColor);
}

TEST_F(KEntityDialog, CancelLeavesTheColours) {
  K::CEntity* e = ktest::AddEntity(project, "KUNDE");
  const TColor back = e->getBox().BackColor;
  dialog.chooseColor = [](QWidget*, TColor& c) {
    c = 0x10;
    return true;
  };
  open(*e);
  Click(dialog, "BnEntityColor");
  Click(dialog, "BnEsc");
  EXPECT_EQ(e->getBox().BackColor, back);
  EXPECT_FALSE(project.isModified());
}

TEST_F(KEntityDialog, WithoutOwnEntryTheColoursAreDisabled) {
  ktest::AddEntity(project, "KUNDE");
  const struct {
    const char* why;
    bool withList;
    bool readOnly;
  } cases[] = {{"not in the list", true, false}, {"no list", false, true}};
  // A loose entity is built outside the project's list; with no list at all its name cannot be
  // edited.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    K::CEntity loose("LOSE", true, &project, &counter);
    loose.getBox().BackColor = 0x123456;
    TFK_CEntityEinst d;
    d.Prepare(project, loose, c.withList ? &project.getEntityList() : nullptr, counter);
    d.show();
    EXPECT_FALSE(Child<QGroupBox>(d, "GroupBoxEntityFarben")->isEnabled());
    EXPECT_EQ(Child<QLineEdit>(d, "EName")->isReadOnly(), c.readOnly);
    Click(d, "BnOk");
    ASSERT_TRUE(d.getAccepted());
    // With the colour group disabled, OK leaves the box colour alone.
    EXPECT_EQ(loose.getBox().BackColor, 0x123456u);
  }
  // Every entry of the list counts against an entity that is not in it.
  K::CEntity loose("KUNDE", true, &project, &counter);
  TFK_CEntityEinst d;
  d.Prepare(project, loose, &project.getEntityList(), counter);
  messages.clear();
  // The name clashes with the listed KUNDE, so OK is refused with the duplicate box.
  Click(d, "BnOk");
  EXPECT_FALSE(d.getAccepted());
  EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", "Der Entityname ist schon vergeben!"}}));
}
