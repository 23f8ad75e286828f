/*
 * Drives the sequence and generator edit dialogs through widgets looked up by object name. The
 * tests check the preset texts and which fields are enabled, what OK writes into the model object,
 * and which message boxes are recorded when OK refuses. Each test prepares a dialog on a model
 * object with a catalogue from Catalog and shows it. It then changes widgets directly or with
 * simulated keys and presses BnOk or BnEsc. RecordingMessageService records each box as a type,
 * title and text entry, so refusals are compared as whole lists. TypeAndOk needs the dialog shown
 * before it can make it active and type.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "frame/Records.h"
#include "logical/dialogs/TFL_GeneratorEinst.h"
#include "logical/dialogs/TFL_SequenzenEinst.h"
#include "logical/model/L_CGenerator.h"
#include "logical/model/L_CSequenz.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"

namespace {

using Entry = RecordingMessageService::Entry;

// Builds a catalogue with two data types, the given sequence option value and SELECT in the word
// list. The dialogs refuse that word as a name. The option value decides which sequence fields the
// dialog enables, as listed in TheSystemsOptionEnablesTheFieldsWhateverTheCheckBoxes.
std::unique_ptr<L::CDataBase_TypListe> Catalog(std::int32_t sequenz) {
  return MakeCatalog({{"INTEGER", T_INT}, {"VARCHAR", T_VSTRING}}, sequenz, {"SELECT"});
}

// Expected alone for a generator name that breaks the rule. For a reserved name it comes second,
// after kReserved, so that case records two entries.
const QString kNameRule = QStringLiteral(
    "Bitte eine gültigen Bezeichnung eingeben.\r\nDer Name muss mit einem Buchstaben anfangen und darf nur "
    "folgende Zeichen enthalten:\r\nA..Z, 0..9, _");
// Expected for a start below a given minimum or above a given maximum, for example start 4 against
// minimum 5, or start 101 against maximum 100.
const QString kStartOutside = QStringLiteral("Der Startwert muss zwischen Minimalwert und Maximalwert liegen");
// Expected even when the start lies on both limits, for example minimum 5, maximum 5 and start 5.
const QString kMinNotBelowMax = QStringLiteral("Der Minimalwert muss kleiner als der Maximalwert sein");
// Its last line names the word from the catalogue. The generator case "select" gets this text with
// SELECT, so the name is upper-cased before it is compared.
const QString kReserved = QStringLiteral(
    "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\nSELECT");

// How the user reaches OK after typing into a number field.
enum class Leave { TabThenClick, ClickWithFocus, Enter };
// Loops over this array try every way of reaching OK for the same typed value.
const Leave kLeaves[] = {Leave::TabThenClick, Leave::ClickWithFocus, Leave::Enter};
// Used in SCOPED_TRACE so that a failing case names the way OK was reached.
const char* LeaveName(Leave how) {
  return how == Leave::TabThenClick ? "Tab, click" : how == Leave::ClickWithFocus ? "click" : "Enter";
}

// Types into a number field of a shown dialog, as the user does, and reaches OK.
void TypeAndOk(QDialog& dialog, SpinEdit* field, const char* typed, Leave how) {
  // Key events only reach a focused widget of the active window. If activation does not happen,
  // the assertion returns from this helper before anything is typed.
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  field->setFocus();
  // SpinEdit types into its QLineEdit child. Clearing it first makes the text exactly the typed
  // string. The next assertion shows that a value beyond the 32-bit range is still shown as typed
  // here; the clamping tests see the clamped number only after OK.
  auto* edit = field->findChild<QLineEdit*>();
  edit->clear();
  QTest::keyClicks(edit, typed);
  ASSERT_EQ(field->text(), typed);
  // Tab moves the focus away before the click. ClickWithFocus clicks while the field still has the
  // focus. Enter presses Return in the field itself, and the tests expect this to reach OK as
  // well.
  if (how == Leave::TabThenClick) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  if (how == Leave::Enter) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  } else {
    Click(dialog, "BnOk");
  }
}

// One sequence SEQ_A and one dialog are shared by all steps of a test. open must be called after
// seq or catalogue change, because the enabling tests set them before open and see the difference.
struct SequenceDialog : ::testing::Test {
  RecordingMessageService messages;
  CCounter counter;
  // The sequence is built with a null project and draws its number from counter. The tests read
  // its fields directly after OK or Esc.
  L::CSequenz seq{QStringLiteral("SEQ_A"), nullptr, &counter};
  // Under option 255 the option table expects all seven fields enabled.
  std::unique_ptr<L::CDataBase_TypListe> catalogue = Catalog(255);
  TFL_SequenzenEinst dialog;

  // Loops call this repeatedly. Each call prepares the same dialog from seq's current values and
  // shows it again.
  void open() {
    dialog.Prepare(seq, false, *catalogue);
    dialog.show();
  }
  // These wrappers fix the widget type that Child looks up by object name in the dialog.
  QLineEdit* edit(const char* name) { return Child<QLineEdit>(dialog, name); }
  SpinEdit* spin(const char* name) { return Child<SpinEdit>(dialog, name); }
  QCheckBox* check(const char* name) { return Child<QCheckBox>(dialog, name); }
  QComboBox* combo(const char* name) { return Child<QComboBox>(dialog, name); }
  PagedPanels* pages() { return dialog.findChild<PagedPanels*>(); }
};

}  // namespace

// Checks the state right after construction, before any Prepare. The name and maximum fields hold
// presets, the three number fields are disabled, and each list box has two entries with the first
// one current.
TEST_F(SequenceDialog, ANewDialogShowsItsPresets) {
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bearbeiten von Sequenzen"));
  EXPECT_EQ(dialog.objectName(), QStringLiteral("FL_SequenzenEinst"));
  EXPECT_EQ(edit("EName")->text(), QStringLiteral("SEQ_"));
  EXPECT_EQ(edit("EMax")->text(), QStringLiteral("MAX_INT_VALUE"));
  for (const char* field : {"SpedStep", "SpedMin", "EMax"}) EXPECT_FALSE(Child<QWidget>(dialog, field)->isEnabled());
  const struct {
    const char* box;
    const char* first;
    const char* second;
  } lists[] = {{"cbZyklus", "Kein Zyklus", "Zyklus"}, {"cbCache", "Kein Cache", "Cache"},
               {"cbOrder", "Keine Order", "Order"}};
  for (const auto& l : lists) {
    EXPECT_EQ(combo(l.box)->count(), 2);
    EXPECT_EQ(combo(l.box)->currentText(), QString::fromUtf8(l.first));
    EXPECT_EQ(combo(l.box)->itemText(1), QString::fromUtf8(l.second));
  }
  EXPECT_EQ(check("cbStep")->text(), QStringLiteral("avtiviert"));
}

// For each stored maximum, the dialog shows a number or MAX_INT_VALUE. OK then writes the maximum,
// step and minimum back exactly as stored, and no box appears.
TEST_F(SequenceDialog, MaximumShownAndStoredBackUnchanged) {
  // With max -999 the text MAX_INT_VALUE is shown with cbMax checked. With -1 the same text is
  // shown unchecked. Both values come back unchanged.
  const struct {
    std::int32_t max;
    bool checked;
    const char* text;
  } cases[] = {{500, true, "500"}, {-999, true, "MAX_INT_VALUE"}, {-1, false, "MAX_INT_VALUE"}};
  for (const auto& c : cases) {
    seq.setMax(c.max);
    seq.setStep(7);
    seq.setMin(-1);
    open();
    EXPECT_EQ(check("cbMax")->isChecked(), c.checked) << c.max;
    EXPECT_EQ(edit("EMax")->text(), QString::fromUtf8(c.text));
    EXPECT_TRUE(check("cbStep")->isChecked());
    EXPECT_EQ(spin("SpedStep")->Value(), 7);
    EXPECT_FALSE(check("cbMin")->isChecked());
    // A minimum of -1 shows 1 in the field with cbMin unchecked, yet OK stores -1 again. An
    // unchecked box therefore does not take the field's value.
    EXPECT_EQ(spin("SpedMin")->Value(), 1);
    Click(dialog, "BnOk");
    EXPECT_TRUE(dialog.getAccepted());
    EXPECT_EQ(seq.getMax(), c.max);
    EXPECT_EQ(seq.getStep(), 7);
    EXPECT_EQ(seq.getMin(), -1);
  }
  EXPECT_TRUE(messages.entries().isEmpty());
}

// For each catalogue option, the seven fields are enabled exactly as the row says, whatever the
// check boxes hold. cbStep, cbMin and cbMax stay enabled in every case.
TEST_F(SequenceDialog, TheSystemsOptionEnablesTheFieldsWhateverTheCheckBoxes) {
  // start, step, min, max, cycle, cache, order
  const struct {
    std::int32_t option;
    bool on[7];
  } cases[] = {
      {0, {false, false, false, false, false, false, false}},
      {1, {false, false, false, false, false, false, false}},
      {20, {true, false, false, true, false, false, false}},
      {31, {true, true, true, true, false, false, false}},
      {255, {true, true, true, true, true, true, true}},
  };
  const char* fields[] = {"SpedStart", "SpedStep", "SpedMin", "EMax", "cbZyklus", "cbCache", "cbOrder"};
  // Step and minimum given, maximum not: the check boxes alone would enable the first two only.
  seq.setStep(2);
  seq.setMin(3);
  seq.setMax(-1);
  // The catalogue is replaced before open so that Prepare sees the new option value.
  for (const auto& c : cases) {
    catalogue = Catalog(c.option);
    open();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Child<QWidget>(dialog, fields[i])->isEnabled(), c.on[i]) << c.option << fields[i];
    for (const char* box : {"cbStep", "cbMin", "cbMax"}) EXPECT_TRUE(check(box)->isEnabled());
  }
}

// Option 0 decides only the enabling shown at open. A later click on cbMax or cbMin enables or
// disables its own field, and a second click undoes it.
TEST_F(SequenceDialog, ACheckBoxClickEnablesItsFieldEvenWhenTheSystemHasNoSequences) {
  catalogue = Catalog(0);
  open();
  EXPECT_FALSE(edit("EMax")->isEnabled());
  check("cbMax")->click();
  EXPECT_TRUE(edit("EMax")->isEnabled());
  check("cbMax")->click();
  EXPECT_FALSE(edit("EMax")->isEnabled());
  EXPECT_TRUE(check("cbStep")->isChecked());  // a step is given, yet the system disabled it
  EXPECT_FALSE(spin("SpedStep")->isEnabled());
  check("cbMin")->click();
  EXPECT_TRUE(spin("SpedMin")->isEnabled());
}

// Sets every field and checks what OK writes. The name "  seq neu " is trimmed, upper-cased and
// its inner space turned into an underscore, giving SEQ_NEU. The maximum text " 2000 " is trimmed
// before it is parsed. Description line breaks are stored as CR LF. cbCache is left at its first
// entry, which stores false.
TEST_F(SequenceDialog, OkStoresEveryField) {
  open();
  edit("EName")->setText(QStringLiteral("  seq neu "));
  spin("SpedStart")->setValue(-5);
  check("cbStep")->setChecked(true);
  spin("SpedStep")->setValue(10);
  check("cbMin")->setChecked(true);
  spin("SpedMin")->setValue(0);
  check("cbMax")->setChecked(true);
  edit("EMax")->setText(QStringLiteral(" 2000 "));
  combo("cbZyklus")->setCurrentIndex(1);
  combo("cbOrder")->setCurrentIndex(1);
  Child<QPlainTextEdit>(dialog, "MBeschreibung")->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
  // An empty to-do is stored empty; it is not replaced by the default text a new sequence gets.
  Child<QPlainTextEdit>(dialog, "MemoToDo")->setPlainText(QString());
  Click(dialog, "BnOk");
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_TRUE(dialog.getAccepted());
  EXPECT_EQ(seq.getName(), QStringLiteral("SEQ_NEU"));
  EXPECT_EQ(seq.getStart(), -5);
  EXPECT_EQ(seq.getStep(), 10);
  EXPECT_EQ(seq.getMin(), 0);
  EXPECT_EQ(seq.getMax(), 2000);
  EXPECT_TRUE(seq.getCycle());
  EXPECT_FALSE(seq.getCache());
  EXPECT_TRUE(seq.getOrder());
  EXPECT_EQ(seq.getBeschreibung(), QStringLiteral("Zeile 1\r\nZeile 2"));
  EXPECT_EQ(seq.getToDo(), QString());
}

// After every refusal the dialog stays visible and returns to page 0 with the focus on the
// offending field. The recorded boxes must match the listed ones in order, and seq keeps its name,
// maximum, step and minimum.
TEST_F(SequenceDialog, RefusalsShowTheirBoxKeepTheDialogAndChangeNothing) {
  // The refused cases are: a blank name; a leading digit; a reserved word, which also brings the
  // leading-letter box; and a 32-character name, whose box shows it cut to 31. Then a maximum text
  // that is not a whole number (12a, 1.5) or not above zero (0, -3), and -1 as step or minimum.
  // Finally a start outside the limits, such as 101 against maximum 100, and a minimum not below
  // the maximum.
  const struct {
    const char* name;
    const char* max;  // nullptr: cbMax unchecked
    std::int32_t step;
    std::int32_t min;
    QList<Entry> boxes;
    const char* focus;
    // The default lets most cases leave out the start. Only the start and limit cases give it.
    std::int32_t start = 0;
  } cases[] = {
      {"   ", nullptr, 1, 1, {{"error", "Fehler", "Der Name der Sequenz muss gesetzt werden"}}, "EName"},
      {"1SEQ", nullptr, 1, 1, {{"error", "Fehler", "Der Sequenz-Name muss mit einem Buchstaben beginnen"}}, "EName"},
      {"SELECT", nullptr, 1, 1,
       {{"error", "Fehler", kReserved}, {"error", "Fehler", "Der Sequenz-Name muss mit einem Buchstaben beginnen"}},
       "EName"},
      {"S23456789012345678901234567890XY", nullptr, 1, 1,
       {{"warning", "Prüfung der Namenslänge",
         "Der Sequenz-Name darf maximal 31 Zeichen lang sein:\r\nOriginal  Name: S23456789012345678901234567890XY"
         "\r\ngekürzter Name: S23456789012345678901234567890X"}},
       "EName"},
      {"SEQ_B", "12a", 1, 1, {{"warning", "Fehler", "Bitte geben Sie einen korrekten Wert für den Maximalwert ein"}}, "EMax"},
      {"SEQ_B", "1.5", 1, 1, {{"warning", "Fehler", "Bitte geben Sie einen korrekten Wert für den Maximalwert ein"}}, "EMax"},
      {"SEQ_B", "0", 1, 1, {{"warning", "Fehler", "Bitte geben Sie einen Wert größer Null für den Maximalwert ein"}}, "EMax"},
      {"SEQ_B", "-3", 1, 1, {{"warning", "Fehler", "Bitte geben Sie einen Wert größer Null für den Maximalwert ein"}}, "EMax"},
      {"SEQ_B", nullptr, -1, 1, {{"warning", "Fehler", "Bitte geben Sie einen Wert ungleich -1 für die Schrittweite ein"}}, "SpedStep"},
      {"SEQ_B", nullptr, 1, -1, {{"warning", "Fehler", "Bitte geben Sie einen Wert ungleich -1 für den Minimalwert ein"}}, "SpedMin"},
      {"SEQ_B", nullptr, 1, 5, {{"warning", "Fehler", kStartOutside}}, "SpedStart", 4},
      {"SEQ_B", "100", 1, -5, {{"warning", "Fehler", kStartOutside}}, "SpedStart", 101},
      {"SEQ_B", "100", -2, -5, {{"warning", "Fehler", kStartOutside}}, "SpedStart", -6},
      // A minimum on or above the maximum leaves the engine no value, even for a start on both.
      {"SEQ_B", "5", 1, 5, {{"warning", "Fehler", kMinNotBelowMax}}, "SpedMin", 5},
      {"SEQ_B", "5", -2, 9, {{"warning", "Fehler", kMinNotBelowMax}}, "SpedMin", 7},
  };
  for (const auto& c : cases) {
    messages.clear();
    open();
    // Page 2 is set before OK so that the switch back to page 0 after a refusal can be seen.
    pages()->setCurrentPage(2);
    edit("EName")->setText(QString::fromUtf8(c.name));
    check("cbMax")->setChecked(c.max != nullptr);
    if (c.max) edit("EMax")->setText(QString::fromUtf8(c.max));
    check("cbStep")->setChecked(true);
    spin("SpedStep")->setValue(c.step);
    check("cbMin")->setChecked(true);
    spin("SpedMin")->setValue(c.min);
    spin("SpedStart")->setValue(c.start);
    Click(dialog, "BnOk");
    EXPECT_EQ(messages.entries(), c.boxes) << c.name << " " << (c.max ? c.max : "") << " " << c.start;
    EXPECT_FALSE(dialog.getAccepted());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(pages()->currentPage(), 0);
    EXPECT_EQ(dialog.focusWidget(), Child<QWidget>(dialog, c.focus)) << c.name;
    // Step 1, minimum -1 and maximum -1 are the values the sequence had before the widgets were
    // changed, so nothing was written.
    EXPECT_EQ(seq.getName(), QStringLiteral("SEQ_A"));
    EXPECT_EQ(seq.getMax(), -1);
    EXPECT_EQ(seq.getStep(), 1);
    EXPECT_EQ(seq.getMin(), -1);
    dialog.hide();
  }
}

// A start on a given limit passes; a minimum of 0 and the largest maximum limit nothing.
TEST_F(SequenceDialog, StartOnItsLimitsOrWithoutLimitsPasses) {
  // Start 5 with minimum 5, and start 6 with maximum 6, sit on a limit and pass.
  const struct {
    std::int32_t start, min;
    const char* max;
  } cases[] = {{5, 5, "6"}, {6, 5, "6"}, {-5, -5, "MAX_INT_VALUE"}, {-5, 0, "1"}, {1000000, 1, "MAX_INT_VALUE"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    messages.clear();
    open();
    spin("SpedStart")->setValue(c.start);
    check("cbMin")->setChecked(true);
    spin("SpedMin")->setValue(c.min);
    check("cbMax")->setChecked(true);
    // cbMax checked with the text MAX_INT_VALUE passes, while other text that is not a number,
    // such as 12a, is refused.
    edit("EMax")->setText(QString::fromUtf8(c.max));
    Click(dialog, "BnOk");
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(dialog.getAccepted());
    EXPECT_EQ(seq.getStart(), c.start);
    dialog.hide();
  }
}

// Each number field stores a typed number beyond the 32-bit range as the nearer end of it, and
// shows what it stored, however OK is reached.
TEST_F(SequenceDialog, NumbersBeyondTheRangeAreStoredAsTheNearerEnd) {
  // Each row gives the expected stored start, step and minimum. The two fields not under test keep
  // their reset values 0, 1 and -1. For example, 9999999999 typed into SpedStart stores INT32_MAX,
  // and -2147483649 typed into SpedStep stores INT32_MIN.
  const struct {
    const char* field;
    const char* typed;
    std::int32_t start, step, min;  // as stored
    Leave how;
  } cases[] = {
      {"SpedStart", "9999999999", INT32_MAX, 1, -1, Leave::TabThenClick},
      {"SpedStart", "-9999999999", INT32_MIN, 1, -1, Leave::ClickWithFocus},
      {"SpedStart", "2147483648", INT32_MAX, 1, -1, Leave::Enter},
      {"SpedStart", "-2147483648", INT32_MIN, 1, -1, Leave::Enter},
      {"SpedStep", "99999999999", 0, INT32_MAX, -1, Leave::Enter},
      {"SpedStep", "-2147483649", 0, INT32_MIN, -1, Leave::ClickWithFocus},
      {"SpedMin", "-9999999999", 0, 1, INT32_MIN, Leave::Enter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed + ", " + LeaveName(c.how));
    messages.clear();
    // The reset is needed because the previous case's OK wrote into the same sequence.
    seq.setStart(0);
    seq.setStep(1);
    seq.setMin(-1);
    open();
    // cbStep is checked so that the step field is stored. cbMin is checked only when the minimum
    // is under test; otherwise the minimum stays -1.
    check("cbStep")->setChecked(true);
    if (std::string(c.field) == "SpedMin") check("cbMin")->setChecked(true);
    TypeAndOk(dialog, spin(c.field), c.typed, c.how);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(dialog.getAccepted());
    EXPECT_EQ(seq.getStart(), c.start);
    EXPECT_EQ(seq.getStep(), c.step);
    EXPECT_EQ(seq.getMin(), c.min);
    const std::string field = c.field;
    // Afterwards the field shows the stored number, for example 2147483647 after 9999999999 was
    // typed.
    EXPECT_EQ(spin(c.field)->text(), QString::number(field == "SpedStart" ? c.start : field == "SpedStep" ? c.step : c.min));
    dialog.hide();
  }
}

// OK refuses the start as read while the field keeps the focus: the field shows what was read.
TEST_F(SequenceDialog, EnterShowsTheStartAsReadWhenOkRefusesIt) {
  // A maximum of 100 is set so that the clamped start 2147483647 lies above it. The start box is
  // expected, the focus stays in SpedStart, and the sequence start stays 0.
  open();
  check("cbMax")->setChecked(true);
  edit("EMax")->setText(QStringLiteral("100"));
  TypeAndOk(dialog, spin("SpedStart"), "9999999999", Leave::Enter);
  EXPECT_EQ(messages.entries(), QList<Entry>({{"warning", "Fehler", kStartOutside}}));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(spin("SpedStart")->hasFocus());
  EXPECT_EQ(spin("SpedStart")->text(), QStringLiteral("2147483647"));
  EXPECT_EQ(seq.getStart(), 0);
}

// Esc hides the dialog without accepting, and seq keeps its name and start 0.
TEST_F(SequenceDialog, CancelChangesNothing) {
  open();
  edit("EName")->setText(QStringLiteral("ANDERS"));
  spin("SpedStart")->setValue(99);
  Click(dialog, "BnEsc");
  EXPECT_FALSE(dialog.getAccepted());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(seq.getName(), QStringLiteral("SEQ_A"));
  EXPECT_EQ(seq.getStart(), 0);
}

// Before Prepare the name shows the preset GEN_. Prepare fills in the name and start, shows the CR
// LF description with LF, and shows a new generator's default to-do. OK turns " gen ärger " into
// GEN_AERGER by trimming, upper-casing, using an underscore for the space and AE for Ä. The
// description goes back with CR LF.
TEST(GeneratorDialog, OkStoresTheCleanedNameAndTheFields) {
  RecordingMessageService messages;
  CCounter counter;
  L::CGenerator gen(QStringLiteral("GEN_A"), nullptr, &counter);
  gen.setStart(12);
  gen.setBeschreibung(QStringLiteral("a\r\nb"));
  auto catalogue = Catalog(0);
  TFL_GeneratorEinst dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bearbeiten eines Generators"));
  EXPECT_EQ(Child<QLineEdit>(dialog, "EName")->text(), QStringLiteral("GEN_"));
  dialog.Prepare(gen, false, *catalogue);
  dialog.show();
  EXPECT_EQ(Child<QLineEdit>(dialog, "EName")->text(), QStringLiteral("GEN_A"));
  EXPECT_EQ(Child<SpinEdit>(dialog, "SpedStart")->Value(), 12);
  EXPECT_EQ(Child<QPlainTextEdit>(dialog, "MBeschreibung")->toPlainText(), QStringLiteral("a\nb"));
  EXPECT_EQ(Child<QPlainTextEdit>(dialog, "MemoToDo")->toPlainText(), QStringLiteral("Noch zu erledigen"));
  Child<QLineEdit>(dialog, "EName")->setText(QStringLiteral(" gen ärger "));
  Child<SpinEdit>(dialog, "SpedStart")->setValue(-4);
  Click(dialog, "BnOk");
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_TRUE(dialog.getAccepted());
  EXPECT_EQ(gen.getName(), QStringLiteral("GEN_AERGER"));
  EXPECT_EQ(gen.getStart(), -4);
  EXPECT_EQ(gen.getBeschreibung(), QStringLiteral("a\r\nb"));
}

// Each case builds its own recorder, generator and dialog so that no state carries over. The
// refused names are: empty, a leading underscore, a lower-case reserved word that also breaks the
// rule, and a 32-character name whose box shows the 31-character cut.
TEST(GeneratorDialog, RefusalsKeepTheDialogAndTheGenerator) {
  const struct {
    const char* name;
    QList<Entry> boxes;
  } cases[] = {
      {"", {{"error", "Fehler", "Der Name des Generator muss gesetzt werden"}}},
      {"_GEN", {{"error", "Fehler", kNameRule}}},
      {"select", {{"error", "Fehler", kReserved}, {"error", "Fehler", kNameRule}}},
      {"G234567890123456789012345678901X",
       {{"warning", "Prüfung der Namenslänge",
         "Der Generator-Name darf maximal 31 Zeichen lang sein:\r\nOriginal  Name: G234567890123456789012345678901X"
         "\r\ngekürzter Name: G234567890123456789012345678901"}}},
  };
  auto catalogue = Catalog(0);
  for (const auto& c : cases) {
    RecordingMessageService messages;
    CCounter counter;
    L::CGenerator gen(QStringLiteral("GEN_A"), nullptr, &counter);
    TFL_GeneratorEinst dialog;
    dialog.Prepare(gen, false, *catalogue);
    dialog.show();
    // The start is set to 5 before OK. A generator start still at 0 afterwards shows that the
    // refusal wrote nothing.
    Child<SpinEdit>(dialog, "SpedStart")->setValue(5);
    Child<QLineEdit>(dialog, "EName")->setText(QString::fromUtf8(c.name));
    Click(dialog, "BnOk");
    EXPECT_EQ(messages.entries(), c.boxes) << c.name;
    EXPECT_FALSE(dialog.getAccepted());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(gen.getName(), QStringLiteral("GEN_A"));
    EXPECT_EQ(gen.getStart(), 0);
  }
}

// A start typed beyond the 32-bit range is stored as the nearer end of it, however OK is reached,
// and the field shows what was stored; a start on either end is kept.
TEST(GeneratorDialog, AStartBeyondTheRangeIsStoredAsTheNearerEnd) {
  // 2147483647 and -2147483648 are the range ends themselves and are kept, and -2147483647 stays
  // as typed. Every value is tried with each way of reaching OK.
  const struct {
    const char* typed;
    std::int32_t stored;
  } cases[] = {{"9999999999", INT32_MAX},  {"2147483648", INT32_MAX},  {"2147483647", INT32_MAX},
               {"-2147483648", INT32_MIN}, {"-9999999999", INT32_MIN}, {"-2147483647", -2147483647}};
  auto catalogue = Catalog(0);
  for (const Leave how : kLeaves) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + ", " + LeaveName(how));
      RecordingMessageService messages;
      CCounter counter;
      L::CGenerator gen(QStringLiteral("GEN_A"), nullptr, &counter);
      TFL_GeneratorEinst dialog;
      dialog.Prepare(gen, false, *catalogue);
      dialog.show();
      auto* start = Child<SpinEdit>(dialog, "SpedStart");
      TypeAndOk(dialog, start, c.typed, how);
      EXPECT_TRUE(messages.entries().isEmpty());
      EXPECT_TRUE(dialog.getAccepted());
      EXPECT_EQ(gen.getStart(), c.stored);
      EXPECT_EQ(start->text(), QString::number(c.stored));
    }
  }
}

// Works without Prepare. Typed keys and setText are both upper-cased; the test expects ä to become
// Ä while ß stays ß.
TEST(GeneratorDialog, TheNameEditTurnsTypedAndProgramTextToUpperCase) {
  TFL_GeneratorEinst dialog;
  auto* name = Child<QLineEdit>(dialog, "EName");
  name->clear();
  QTest::keyClicks(name, QStringLiteral("abc"));
  EXPECT_EQ(name->text(), QStringLiteral("ABC"));
  name->setText(QStringLiteral("gen_ß_ä"));
  EXPECT_EQ(name->text(), QString::fromUtf8("GEN_ß_Ä"));
}
