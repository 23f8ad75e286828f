/*
 * Drives the attribute settings dialog TFK_AttribEinst through its named widgets to check three
 * things: how it fills from a K::CAttrib, how its type, key, unique, check and multi-valued boxes
 * react, and what OK, Cancel and Escape write back. The fixture loads a generic catalogue holding
 * one type of every code and keeps a list of attributes for the duplicate check and a message
 * recorder. Each case opens a new dialog through Prepare and show. A refused OK is judged by the
 * boxes recorded, the page and focus it leaves, and the attribute's saved bytes, which must match
 * those taken before the dialog opened.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/dialogs/TFK_AttribEinst.h"
#include "conceptual/model/K_CAttribliste.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "support/ByteBuilder.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

using Entry = RecordingMessageService::Entry;

// Text of the invalid-name box; the tests expect it both for bad attribute names and for refused
// multi-valued entity or relation names.
const QString kInvalidName =
    "Bitte eine gültigen Bezeichnung eingeben.\r\nDer Name muss mit einem Buchstaben anfangen und darf nur folgende "
    "Zeichen enthalten:\r\nA..Z, 0..9, _";
// Box for a default text that the selected type refuses; OK stays on page 1 with it.
const QString kBadDefault = "Fehlerhafter Eintrag im Defaultwert";
// Box that OK shows for the INTN, COUNTER and ODD types of the default test, and after a failed
// type lookup.
const QString kCaseIndex = "Fehlerhafter Index in der Case-Bedingung, Modul AttribEinst";

// The nine types of erm.def in their order, then one type of every other code.
const QList<QPair<QString, int>> kAllCodes = {
    {"INTEGER", 1}, {"FLOAT", 3},  {"NUMERIC", 4},  {"CHAR", 5},     {"VCHAR", 6},     {"DATE", 7},
    {"TIME", 8},    {"TIMESTAMP", 9}, {"CURRENCY", 10}, {"INTN", 2},  {"BOOL", 11},     {"BLOB", 12},
    {"COMPUTED", 13}, {"COUNTER", 14}, {"UNIQUEID", 15}, {"IMAGE", 16}, {"MEMO", 17}, {"ODD", 99}};

// Same block layout as the generic catalogue of the name tests, with a limit of 30, then the type
// count with its name and code pairs, then one reserved word, SELECT.
void LoadTypes(K::CDataBase_TypListe& types, const QList<QPair<QString, int>>& entries) {
  ByteBuilder b;
  b.i32(1).i32(30).i32(0).i32(0).i32(static_cast<std::int32_t>(entries.size()));
  for (const auto& [name, code] : entries) b.str(name).i32(code);
  b.i32(1).str("SELECT");
  BinReader r(b.bytes());
  types.LoadFromFile(r);
}

// The attribute's saved bytes; comparing them before and after shows that a refused or cancelled
// dialog wrote nothing.
QByteArray Saved(K::CAttrib& a) {
  BinWriter w;
  a.SaveToFile(w);
  return w.data();
}

// Members are built in declaration order, so types exists before list stores its address, and
// dialog is destroyed first, before the list and catalogue that were handed to Prepare.
struct KAttribDialog : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  CCounter counter;
  K::CDataBase_TypListe types;
  K::CAttribliste list{&types, &counter};
  std::unique_ptr<TFK_AttribEinst> dialog;

  KAttribDialog() { LoadTypes(types, kAllCodes); }

  // Hands the new attribute to the list, so OK's duplicate check sees it, and returns the pointer
  // the list gives back for later opens.
  K::CAttrib* listed(const QString& name, const QString& type = "CHAR") {
    auto a = std::make_unique<K::CAttrib>(&types, name, &counter);
    a->setDataTyp(type, 40, 0);
    return list.addAttrib(std::move(a));
  }
  // An attribute outside the list and owned by the caller, so OK finds no duplicate of it unless
  // one is listed.
  std::unique_ptr<K::CAttrib> fresh(const QString& name, const QString& type = "CHAR", int length = 40,
                                    int scale = 0) {
    auto a = std::make_unique<K::CAttrib>(&types, name, &counter);
    a->setDataTyp(type, length, scale);
    return a;
  }
  // Clears the recorder so only this dialog's boxes count, then replaces and so destroys the
  // previous dialog. It waits until the window is active because several tests rely on focus
  // leaving the name field.
  TFK_AttribEinst& open(K::CAttrib& a, bool isNew, const QString& owner = "KUNDE", int pkTyp = 1, int precision = 0) {
    messages.clear();
    dialog = std::make_unique<TFK_AttribEinst>();
    dialog->Prepare(a, owner, list, isNew, types, pkTyp, precision);
    dialog->show();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return *dialog;
  }

  template <typename T>
  T* w(const char* name) {
    return Child<T>(*dialog, name);
  }
  QLineEdit* edit(const char* name) { return w<QLineEdit>(name); }
  QCheckBox* box(const char* name) { return w<QCheckBox>(name); }
  QComboBox* types_() { return w<QComboBox>("cbDataTypen"); }
  SpinEdit* length() { return w<SpinEdit>("sped_Gesamt_kommastellen"); }
  SpinEdit* scale() { return w<SpinEdit>("sped_Nachkomma"); }
  // Index of the dialog's current page; tests set page 2 or 4 before OK to see which page a
  // refusal brings back.
  int page() { return dialog->findChild<PagedPanels*>()->currentPage(); }
  void click(const char* name) { QTest::mouseClick(w<QAbstractButton>(name), Qt::LeftButton); }
  // An unknown name gives findText -1, which clears the selection.
  void selectType(const QString& name) { types_()->setCurrentIndex(types_()->findText(name)); }
  // Types a name into the name field and moves the focus on to the next control.
  void typeNameAndLeave(const QString& name) {
    // Focus is set first so that the Tab really moves it out of the field and the field's leave
    // handling runs.
    edit("EName")->setFocus(Qt::OtherFocusReason);
    edit("EName")->setText(name);
    QTest::keyClick(edit("EName"), Qt::Key_Tab);
    // Lets the focus-out handling finish before the caller reads the fields.
    QCoreApplication::processEvents();
  }
};

}  // namespace

TEST_F(KAttribDialog, TypeChangeSetsLengthAndScaleByCode) {
  const struct {
    const char* type;
    bool lengthOn;
    int length;
    bool scaleOn;
    int scale;
  } cases[] = {
      {"INTEGER", false, 1, false, 0}, {"FLOAT", false, 1, false, 0},    {"NUMERIC", true, 7, true, 2},
      {"CHAR", true, 50, false, 0},    {"VCHAR", true, 50, false, 0},    {"DATE", false, 1, false, 0},
      {"TIME", false, 1, false, 0},    {"TIMESTAMP", false, 1, false, 0}, {"CURRENCY", true, 33, true, 4},
      {"INTN", true, 10, false, 0},    {"BLOB", false, 1, false, 0},     {"COMPUTED", false, 1, false, 0},
      {"COUNTER", false, 1, false, 0}, {"UNIQUEID", false, 1, false, 0}, {"IMAGE", false, 1, false, 0},
      {"MEMO", false, 1, false, 0},    {"ODD", true, 33, true, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto a = fresh("MENGE");
    open(*a, false);
    // Another type is chosen first so that choosing c.type is a change; NUMERIC enables both
    // spins, so 33 and 4 can be entered.
    selectType(QString(c.type) == "NUMERIC" ? "CHAR" : "NUMERIC");
    // 33 and 4 show whether the rule overwrote the spins: CURRENCY and ODD keep them, NUMERIC
    // resets to 7 and 2, CHAR and VCHAR to 50, INTN to 10, and the other codes disable both at 1
    // and 0.
    length()->setValue(33);
    scale()->setValue(4);
    selectType(c.type);
    EXPECT_EQ(length()->isEnabled(), c.lengthOn);
    EXPECT_EQ(length()->Value(), c.length);
    EXPECT_EQ(scale()->isEnabled(), c.scaleOn);
    EXPECT_EQ(scale()->Value(), c.scale);
    EXPECT_TRUE(messages.entries().isEmpty());
  }
}

TEST_F(KAttribDialog, DefaultTextsTakenKeptAndRefusedByType) {
  // Int, Float and Numeric name the getter an accepted text is read back through, Str the string
  // default, Kept a code whose old default stays, Refused the bad-default box and CaseIndex the
  // case-index box.
  enum Slot { Int, Float, Numeric, Str, Kept, Refused, CaseIndex };
  const struct {
    const char* type;
    int scale;
    const char* text;
    Slot slot;
    double value;
    const char* str;
    // Total length 7 unless a row sets it; with scale 2 that leaves five digits before the point.
    int length = 7;
  } cases[] = {
      {"INTEGER", 0, "12", Int, 12, ""},          {"INTEGER", 0, "12.5", Refused, 0, ""},
      {"INTEGER", 0, "1e3", Refused, 0, ""},      {"INTEGER", 0, "", Refused, 0, ""},
      {"FLOAT", 0, "2,5", Float, 2.5, ""},        {"FLOAT", 0, "abc", Refused, 0, ""},
      {"NUMERIC", 2, "12,5", Numeric, 12.5, ""},  {"NUMERIC", 0, "12,5", Refused, 0, ""},
      {"NUMERIC", 0, " 12 ", Numeric, 12, ""},    {"CHAR", 0, " abc ", Str, 0, "abc"},
      {"CURRENCY", 0, " 1,50 ", Str, 0, "1,50"},  {"MEMO", 0, "", Str, 0, ""},
      {"BLOB", 0, "neu", Kept, 0, "alt"},         {"COMPUTED", 0, "neu", Kept, 0, "alt"},
      {"INTN", 0, "5", CaseIndex, 0, ""},         {"COUNTER", 0, "5", CaseIndex, 0, ""},
      {"ODD", 0, "5", CaseIndex, 0, ""},
      // No more digits before the point than the attribute holds there.
      {"NUMERIC", 2, "99999.99", Numeric, 99999.99, ""}, {"NUMERIC", 2, "1e5", Refused, 0, ""},
      {"NUMERIC", 2, "-1E5", Refused, 0, ""},            {"NUMERIC", 2, "-99999,99", Numeric, -99999.99, ""},
      {"NUMERIC", 0, "99999", Numeric, 99999, "", 5},   {"NUMERIC", 0, "100000", Refused, 0, "", 5},
      {"NUMERIC", 3, "0.999", Numeric, 0.999, "", 3},   {"NUMERIC", 3, "1", Refused, 0, "", 3},
  };
  // Traced rows: NUMERIC 7,2 takes 99999.99 but refuses 1e5, six digits before the point; NUMERIC
  // 5,0 takes 99999 and refuses 100000; NUMERIC 3,3 allows no digit before the point, so 0.999
  // passes and 1 fails. Comma and point both serve as decimal sign for FLOAT and NUMERIC, scale 0
  // refuses "12,5", and INTEGER refuses fractions, exponents and an empty text.
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 %2,%3 '%4'").arg(c.type).arg(c.length).arg(c.scale).arg(c.text).toStdString());
    auto a = fresh("MENGE", c.type, c.length, c.scale);
    // "alt" shows whether OK replaced the default, kept it, or left it after a refusal.
    a->setDefaultStr("alt");
    open(*a, true);
    edit("EDefaultValue")->setText(c.text);
    // With a default stored, the default box is expected ticked as the dialog opens.
    ASSERT_TRUE(box("cbDefaultwertAn")->isChecked());
    messages.clear();  // the stored default of an unknown code is reported while filling
    click("BnOk");
    // A refusal leaves the dialog on page 1, not accepted, with "alt" still stored; only the
    // bad-default box also puts the focus on the field.
    if (c.slot == Refused || c.slot == CaseIndex) {
      EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", c.slot == Refused ? kBadDefault : kCaseIndex}}));
      EXPECT_EQ(page(), 1);
      if (c.slot == Refused) {
        EXPECT_EQ(dialog->focusWidget(), edit("EDefaultValue"));
      }
      EXPECT_FALSE(dialog->getAccepted());
      EXPECT_EQ(a->getDefaultStr(), "alt");
      continue;
    }
    EXPECT_TRUE(messages.entries().isEmpty());
    ASSERT_TRUE(dialog->getAccepted());
    EXPECT_TRUE(a->getHasDefault());
    // Each accepted value is read back through the getter of its slot, strings for the remaining
    // codes.
    switch (c.slot) {
      case Int:
        EXPECT_EQ(a->getDefaultInt(), c.value);
        break;
      case Float:
        EXPECT_DOUBLE_EQ(a->getDefaultFloat(), c.value);
        break;
      case Numeric:
        EXPECT_DOUBLE_EQ(a->getDefaultNumeric(), c.value);
        break;
      default:
        EXPECT_EQ(a->getDefaultStr(), c.str);
    }
  }
}

TEST_F(KAttribDialog, UntickedDefaultClearsAndNoSelectedTypeGivesBothBoxes) {
  auto a = fresh("MENGE", "INTEGER");
  a->setDefaultInt(7);
  open(*a, false);
  EXPECT_EQ(edit("EDefaultValue")->text(), "7");
  // Unticking disables the field; OK then clears the default and resets the stored integer to 0.
  box("cbDefaultwertAn")->setChecked(false);
  EXPECT_FALSE(edit("EDefaultValue")->isEnabled());
  click("BnOk");
  EXPECT_TRUE(dialog->getAccepted());
  EXPECT_FALSE(a->getHasDefault());
  EXPECT_EQ(a->getDefaultInt(), 0);

  auto b = fresh("MENGE", "INTEGER");
  b->setDefaultInt(7);
  open(*b, false);
  // With no type selected, OK shows the lookup error for index -1 and then the case-index box,
  // stays on page 1 and keeps the default 7.
  types_()->setCurrentIndex(-1);
  messages.clear();
  click("BnOk");
  EXPECT_EQ(messages.texts(),
            QStringList({"Falscher Parameter in Modul CDataTyp, Methode getDataTyp: -1", kCaseIndex}));
  EXPECT_EQ(page(), 1);
  EXPECT_FALSE(dialog->getAccepted());
  EXPECT_EQ(b->getDefaultInt(), 7);
}

TEST_F(KAttribDialog, NameExitGuessesTheTypeOnceAndOnlyForNewAttributes) {
  // A catalogue without INTEGER, to see which type a name that would get INTEGER receives.
  K::CDataBase_TypListe noInteger;
  LoadTypes(noInteger, {{"CHAR", 5}, {"NUMERIC", 4}, {"DATE", 7}});
  const struct {
    const char* typed;
    bool isNew;
    const K::CDataBase_TypListe* list;
    const char* name;  // in the field after leaving it
    const char* type;
  } cases[] = {
      {"KUNDENNR", true, &types, "KUNDENNR", "INTEGER"},
      {"kunden-nr", true, &types, "KUNDENNR", "INTEGER"},
      {"umsatz ", true, &types, "UMSATZ", "CHAR"},
      {" kunden nr ", true, &types, "KUNDEN_NR", "INTEGER"},
      {"VALID", true, &types, "VALID", "INTEGER"},
      {"ANZAHL", true, &types, "ANZAHL", "INTEGER"},
      {"BETRAG", true, &types, "BETRAG", "NUMERIC"},
      {"GEBURTSDATUM", true, &types, "GEBURTSDATUM", "DATE"},
      {"STRASSE", true, &types, "STRASSE", "CHAR"},
      {"KUNDENNR", false, &types, "KUNDENNR", "CHAR"},
      {"NR_BETRAG", true, &noInteger, "NR_BETRAG", "NUMERIC"},
  };
  // Guesses seen on leaving the field of a new attribute: the name is cleaned first (" kunden nr "
  // to KUNDEN_NR), KUNDENNR, VALID and ANZAHL give INTEGER, BETRAG NUMERIC, GEBURTSDATUM DATE, and
  // the rest keep CHAR. An existing attribute keeps CHAR, and without INTEGER, NR_BETRAG gets
  // NUMERIC.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The attribute's constructor takes a non-const catalogue pointer.
    auto a = std::make_unique<K::CAttrib>(const_cast<K::CDataBase_TypListe*>(c.list), "NEU", &counter);
    dialog = std::make_unique<TFK_AttribEinst>();
    dialog->Prepare(*a, "KUNDE", list, c.isNew, *c.list, 1, 0);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    typeNameAndLeave(c.typed);
    EXPECT_EQ(edit("EName")->text(), c.name);
    EXPECT_EQ(types_()->currentText(), c.type);
    EXPECT_TRUE(messages.entries().isEmpty());
  }

  auto a = fresh("NEU");
  open(*a, true);
  typeNameAndLeave("KUNDENNR");
  EXPECT_EQ(types_()->currentText(), "INTEGER");
  EXPECT_FALSE(length()->isEnabled());  // the type-change rule ran
  // A second name after the first guess changes nothing: the type stays INTEGER rather than
  // becoming NUMERIC.
  typeNameAndLeave("BETRAG");
  EXPECT_EQ(types_()->currentText(), "INTEGER");

  // Clicking OK straight from the name field guesses before OK writes.
  auto b = fresh("NEU");
  open(*b, true);
  edit("EName")->setFocus();
  edit("EName")->setText("ANZAHL");
  // Focus leaves the name field for the button, so the guess runs before OK writes; INTEGER is
  // stored with length 1.
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_EQ(b->getDataTypName(), "INTEGER");
  EXPECT_EQ(b->getLength(), 1);
}

TEST_F(KAttribDialog, NameExitRefusesABadNameButNotAfterCancel) {
  auto a = fresh("KUNDE");
  open(*a, true);
  // Starting on page 2 shows that the refusal goes back to page 0.
  dialog->findChild<PagedPanels*>()->setCurrentPage(2);
  typeNameAndLeave("1ABC");
  EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", kInvalidName}}));
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(QApplication::focusWidget(), edit("EName"));

  // A mouse click on OK leaves the field first: the refused name shows its box once and OK does
  // not act.
  messages.clear();
  // The click moves focus out of the field, whose check refuses again, so OK itself does not act
  // and only one box appears.
  click("BnOk");
  QCoreApplication::processEvents();
  EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", kInvalidName}}));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->getAccepted());
  EXPECT_EQ(QApplication::focusWidget(), edit("EName"));

  // Cancel takes no focus, so a mouse click on it checks nothing.
  messages.clear();
  // A button that takes no focus causes no focus-out, so the Cancel click runs no name check.
  EXPECT_EQ(w<QPushButton>("BnEsc")->focusPolicy(), Qt::NoFocus);
  click("BnEsc");
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->getAccepted());
  // Cancel leaves the stored name as it was.
  EXPECT_EQ(a->getName(), "KUNDE");
}

TEST_F(KAttribDialog, TypedNameSelectsDateOrVcharWithoutTheTypeChangeRule) {
  const struct {
    const char* typed;
    const char* type;
  } cases[] = {{"NAME", "VCHAR"}, {"DATUM", "DATE"}, {"DATE", "DATE"}, {"VORNAME", "CHAR"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto a = fresh("X", "CHAR", 40);
    open(*a, false);
    edit("EName")->clear();
    // keyClicks types character by character, so the rule runs on each change: NAME gives VCHAR,
    // DATUM and DATE give DATE, VORNAME leaves CHAR. The length stays 40 and enabled, unlike
    // TypeChangeSetsLengthAndScaleByCode, where selecting CHAR or VCHAR sets 50.
    QTest::keyClicks(edit("EName"), c.typed);
    EXPECT_EQ(types_()->currentText(), c.type);
    EXPECT_EQ(length()->Value(), 40);
    EXPECT_TRUE(length()->isEnabled());
  }
}

TEST_F(KAttribDialog, PrimaryKeyTakesTheProjectKeyTypeForNewAttributes) {
  const struct {
    bool isNew;
    int pkTyp;
    int precision;
    const char* type;
    int length;
    int scale;
  } cases[] = {
      {true, 1, 0, "INTEGER", 1, 0},
      {true, 2, 12, "NUMERIC", 12, 0},
      {true, 3, 12, "NUMERIC", 7, 2},
      {false, 2, 12, "CHAR", 40, 0},
  };
  // pkTyp 1 gives INTEGER 1,0; pkTyp 2 gives NUMERIC with the passed precision and scale 0; pkTyp
  // 3 gives NUMERIC 7,2 whatever the precision; an existing attribute keeps CHAR 40.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pkTyp);
    auto a = fresh("KUNDENNR", "CHAR", 40);
    // Multi-valued is on at the start so the key can be seen clearing and locking it.
    a->setMultiAttribut(true);
    open(*a, c.isNew, "KUNDE", c.pkTyp, c.precision);
    ASSERT_TRUE(box("cbMultiAttribut")->isEnabled());
    // Ticking the key also ticks and locks NotNull and clears and locks the multi-valued box and
    // its entity field.
    box("cPrimaryKey")->click();
    EXPECT_EQ(types_()->currentText(), c.type);
    EXPECT_EQ(length()->Value(), c.length);
    EXPECT_EQ(scale()->Value(), c.scale);
    EXPECT_TRUE(box("cNotNull")->isChecked());
    EXPECT_FALSE(box("cNotNull")->isEnabled());
    EXPECT_FALSE(box("cbMultiAttribut")->isChecked());
    EXPECT_FALSE(box("cbMultiAttribut")->isEnabled());
    EXPECT_FALSE(edit("EMultiAttributEntityName")->isEnabled());

    // Unticking frees and clears NotNull, but the multi-valued box stays disabled.
    box("cPrimaryKey")->click();
    EXPECT_FALSE(box("cNotNull")->isChecked());
    EXPECT_TRUE(box("cNotNull")->isEnabled());
    EXPECT_FALSE(box("cbMultiAttribut")->isEnabled());
  }
}

TEST_F(KAttribDialog, ACopiedKeyAttributeFillsWithoutABox) {
  // The key box is ticked while the type list is still empty: no type is looked up then.
  auto a = fresh("KUNDENNR", "CHAR", 40);
  a->setPrimaryKey(true);
  a->setNotNull(true);
  // A new attribute with key type 2, which a ticked key click would turn into NUMERIC, keeps CHAR
  // 40 and shows no box.
  open(*a, true, "KUNDE", 2, 12);
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_EQ(types_()->currentText(), "CHAR");
  EXPECT_EQ(length()->Value(), 40);
  EXPECT_TRUE(box("cNotNull")->isChecked());
  EXPECT_FALSE(box("cNotNull")->isEnabled());
}

TEST_F(KAttribDialog, UniqueTakesOverKeyAndNotNull) {
  auto a = fresh("KUNDENNR", "INTEGER");
  a->setPrimaryKey(true);
  a->setNotNull(true);
  open(*a, false);
  ASSERT_TRUE(box("cPrimaryKey")->isChecked());
  EXPECT_FALSE(edit("EUnique_CheckName")->isEnabled());
  // The unique name is later built from the stored name, not from this typed one.
  edit("EName")->setText("ANDERS");
  // Ticking unique unticks and locks the key while NotNull stays ticked and locked.
  box("cUniqueBed")->click();
  EXPECT_FALSE(box("cPrimaryKey")->isChecked());
  EXPECT_FALSE(box("cPrimaryKey")->isEnabled());
  EXPECT_TRUE(box("cNotNull")->isChecked());
  EXPECT_FALSE(box("cNotNull")->isEnabled());
  EXPECT_TRUE(edit("EUnique_CheckName")->isEnabled());
  EXPECT_EQ(edit("EUnique_CheckName")->text(), "UNIQUE_KUNDENNR");  // the stored name

  // Unticking re-enables the key without ticking it again, frees NotNull, and keeps the unique
  // name.
  box("cUniqueBed")->click();
  EXPECT_TRUE(box("cPrimaryKey")->isEnabled());
  EXPECT_FALSE(box("cNotNull")->isChecked());
  EXPECT_TRUE(box("cNotNull")->isEnabled());
  EXPECT_FALSE(edit("EUnique_CheckName")->isEnabled());
  EXPECT_EQ(edit("EUnique_CheckName")->text(), "UNIQUE_KUNDENNR");
}

TEST_F(KAttribDialog, CheckAndMultiValuedProposals) {
  auto a = fresh("PREIS", "NUMERIC", 7, 2);
  open(*a, false, "KUNDE");
  box("cbCheckAttribute")->click();
  // The proposals are CH_ plus the name and a CHECK condition on the name; the multi-valued names
  // join the owner and the name, with Rel_ before the relation.
  EXPECT_EQ(edit("ECHECKNAME")->text(), "CH_PREIS");
  EXPECT_EQ(w<QPlainTextEdit>("ECheckMemo")->toPlainText(), "CHECK (\n  PREIS >0\n)");
  edit("EName")->setText("TELEFON");
  box("cbMultiAttribut")->click();
  EXPECT_TRUE(edit("EMultiAttributEntityName")->isEnabled());
  EXPECT_EQ(edit("EMultiAttributEntityName")->text(), "KUNDE_TELEFON");
  EXPECT_EQ(edit("EMultiAttributRelationName")->text(), "Rel_KUNDE_TELEFON");
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_EQ(a->getCheckName(), "CH_PREIS");
  // The stored condition has CRLF line ends, and the relation name is stored upper-cased as
  // REL_KUNDE_TELEFON.
  EXPECT_EQ(a->getCheckBedingung(), "CHECK (\r\n  PREIS >0\r\n)");
  EXPECT_EQ(a->getMultiAttributEntityName(), "KUNDE_TELEFON");
  EXPECT_EQ(a->getMultiAttributRelationName(), "REL_KUNDE_TELEFON");

  // With the name field empty the check takes the stored name; a relation's attribute has no
  // multi-valued form.
  auto b = fresh("MENGE");
  // An empty owner disables the multi-valued box.
  open(*b, false, "");
  EXPECT_FALSE(box("cbMultiAttribut")->isEnabled());
  edit("EName")->clear();
  box("cbCheckAttribute")->click();
  EXPECT_EQ(edit("ECHECKNAME")->text(), "CH_MENGE");

  // The proposal for a name of the longest length is cut to that length, so OK takes it.
  auto c = fresh("POSITIONSNUMMERDESAUFTRAGES_ID");
  // "POSITIONSNUMMERDESAUFTRAGES_ID" has 30 characters; CH_ plus it would make 33, and cutting to
  // 30 drops "_ID", so the name check at OK passes.
  open(*c, false, "");
  box("cbCheckAttribute")->click();
  EXPECT_EQ(edit("ECHECKNAME")->text(), "CH_POSITIONSNUMMERDESAUFTRAGES");
  click("BnOk");
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_TRUE(dialog->getAccepted());
  EXPECT_EQ(c->getCheckName(), "CH_POSITIONSNUMMERDESAUFTRAGES");
}

TEST_F(KAttribDialog, OkStoresTypedNamesTrimmedAndCleaned) {
  const struct {
    const char* name;
    const char* checkName;  // empty: no check
    std::optional<QString> multiEntity, multiRelation;  // typed over the proposals; none: not multi-valued
    const char* storedName;
    const char* storedCheck;
    const char* storedEntity;
    const char* storedRelation;
  } cases[] = {
      {"umsatz ", "ch umsatz ", {}, {}, "UMSATZ", "CH_UMSATZ", "", ""},
      {"TELEFON", "", "Telefon Nummer", "hat Telefon ", "TELEFON", "", "TELEFON_NUMMER", "HAT_TELEFON"},
      // Emptied fields get the proposals again, from the owner's name as typed in its dialog.
      {" telefon", "", "", "  ", "TELEFON", "", "KUNDE_TELEFON", "REL_KUNDE_TELEFON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = fresh("ALT");
    // Owner typed as "Kunde"; emptied multi-valued fields become KUNDE_TELEFON and
    // REL_KUNDE_TELEFON, while typed ones are trimmed, blanks become underscores and letters are
    // upper-cased ("hat Telefon " to HAT_TELEFON).
    open(*a, false, "Kunde");
    edit("EName")->setText(c.name);
    if (*c.checkName) {
      box("cbCheckAttribute")->click();
      edit("ECHECKNAME")->setText(c.checkName);
    }
    if (c.multiEntity) {
      box("cbMultiAttribut")->click();
      edit("EMultiAttributEntityName")->setText(*c.multiEntity);
      edit("EMultiAttributRelationName")->setText(*c.multiRelation);
    }
    click("BnOk");
    EXPECT_EQ(messages.entries(), QList<Entry>());
    ASSERT_TRUE(dialog->getAccepted());
    EXPECT_EQ(a->getName(), c.storedName);
    EXPECT_EQ(a->getCheckName(), c.storedCheck);
    EXPECT_EQ(a->getMultiAttributEntityName(), c.storedEntity);
    EXPECT_EQ(a->getMultiAttributRelationName(), c.storedRelation);
  }
}

TEST_F(KAttribDialog, OkRefusesMultiValuedNamesTheLogicalModelCannotTake) {
  // 31 characters, one past the limit of 30.
  const QString longName(31, 'R');
  const struct {
    const char* owner;
    QString entity, relation;  // typed over the proposals
    QList<Entry> boxes;
    const char* focus;
    QString entityShown;
  } cases[] = {
      {"KUNDE", "2te Mail", "HAT_MAIL", {{"error", "Fehler", kInvalidName}}, "EMultiAttributEntityName", "2te Mail"},
      {"KUNDE", "MAIL", longName,
       {{"warning", "Prüfung der Namenslänge",
         "Der Relations-Name darf maximal 30 Zeichen lang sein\r\nName: " + longName + "\r\nName: " + longName.left(30)}},
       "EMultiAttributRelationName", "MAIL"},
      {"KUNDE", "MAIL", "select",
       {{"error", "Fehler",
         "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\nSELECT"},
        {"error", "Fehler", kInvalidName}},
       "EMultiAttributRelationName", "MAIL"},
      // An emptied field is given the proposal, which is measured as typed names are.
      {"KUNDENSTAMMDATEN_NORDOST", " ", "HAT_MAIL",
       {{"warning", "Prüfung der Namenslänge",
         "Der Entity-Name darf maximal 30 Zeichen lang sein\r\nName: KUNDENSTAMMDATEN_NORDOST_TELEFON\r\nName: "
         "KUNDENSTAMMDATEN_NORDOST_TELEF"}},
       "EMultiAttributEntityName", "KUNDENSTAMMDATEN_NORDOST_TELEFON"},
  };
  for (const auto& c : cases) {
    // Rows: an entity starting with a digit gets the invalid-name box; a 31-character relation
    // gets the length warning with its 30-character cut; "select" as relation gets the reserved
    // box and then the invalid-name box; a blank entity gets KUNDENSTAMMDATEN_NORDOST_TELEFON, 32
    // characters, which the warning cuts to 30 while the field keeps the full proposal.
    SCOPED_TRACE(c.entity.toStdString() + " / " + c.relation.toStdString());
    auto a = fresh("TELEFON");
    // Bytes taken before opening, to show each refusal writes nothing.
    const QByteArray before = Saved(*a);
    open(*a, false, c.owner);
    box("cbMultiAttribut")->click();
    edit("EMultiAttributEntityName")->setText(c.entity);
    edit("EMultiAttributRelationName")->setText(c.relation);
    // Page 4 before OK shows that each refusal moves to page 0 and focuses the field concerned.
    dialog->findChild<PagedPanels*>()->setCurrentPage(4);
    click("BnOk");
    EXPECT_EQ(messages.entries(), c.boxes);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(dialog->focusWidget(), Child<QWidget>(*dialog, c.focus));
    EXPECT_EQ(edit("EMultiAttributEntityName")->text(), c.entityShown);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->getAccepted());
    EXPECT_EQ(Saved(*a), before);
  }
}

TEST_F(KAttribDialog, FillingShowsTheStoredValuesOverTheProposals) {
  // A stored length of 255, above what the length field shows.
  auto a = fresh("KUNDENNR", "CHAR", 255);
  a->setCheckAttribute(true);
  a->setCheckBedingung("X > 1");
  a->setUnique(true);
  a->setMultiAttribut(true);
  a->setMultiAttributEntityName("E");
  a->setBeschreibung("Zeile 1\r\nZeile 2");
  open(*a, false);
  // The title and the id label come from the stored attribute.
  EXPECT_EQ(dialog->windowTitle(), "Einstellung eines Attributes:  KUNDENNR");
  EXPECT_EQ(w<QLabel>("L_Objekt_ID")->text(), QString::number(a->getObject_ID()));
  // The field shows 100 for the stored 255.
  EXPECT_EQ(length()->Value(), 100);
  // Stored empty names show empty rather than proposals, and the description's CRLF shows as LF.
  EXPECT_EQ(edit("ECHECKNAME")->text(), "");
  EXPECT_EQ(w<QPlainTextEdit>("ECheckMemo")->toPlainText(), "X > 1");
  EXPECT_EQ(edit("EUnique_CheckName")->text(), "");
  EXPECT_EQ(edit("EMultiAttributEntityName")->text(), "E");
  EXPECT_EQ(edit("EMultiAttributRelationName")->text(), "");
  EXPECT_EQ(w<QPlainTextEdit>("MemoBeschreibung")->toPlainText(), "Zeile 1\nZeile 2");
  EXPECT_TRUE(edit("ECHECKNAME")->isEnabled());
  EXPECT_TRUE(edit("EUnique_CheckName")->isEnabled());
  EXPECT_TRUE(edit("EMultiAttributEntityName")->isEnabled());
  EXPECT_EQ(page(), 0);

  // Boxes that stay unticked leave their fields enabled until they first change.
  auto b = fresh("MENGE");
  open(*b, false);
  for (const char* field : {"EDefaultValue", "ECHECKNAME"}) EXPECT_TRUE(edit(field)->isEnabled()) << field;
  EXPECT_TRUE(w<QPlainTextEdit>("ECheckMemo")->isEnabled());
  EXPECT_FALSE(edit("EUnique_CheckName")->isEnabled());
  EXPECT_FALSE(edit("EMultiAttributEntityName")->isEnabled());
  // Ticking and unticking each box disables its fields; before any change they stay enabled.
  box("cbDefaultwertAn")->click();
  box("cbDefaultwertAn")->click();
  box("cbCheckAttribute")->click();
  box("cbCheckAttribute")->click();
  EXPECT_FALSE(edit("EDefaultValue")->isEnabled());
  EXPECT_FALSE(edit("ECHECKNAME")->isEnabled());
  EXPECT_FALSE(w<QPlainTextEdit>("ECheckMemo")->isEnabled());
}

TEST_F(KAttribDialog, OkRunsItsChecksInOrderAndWritesNothingBeforeAllPass) {
  // "Menge" in the list makes the later "menge" a duplicate, so the duplicate check ignores case.
  listed("Menge");
  auto a = fresh("NEU");
  const QByteArray before = Saved(*a);
  open(*a, true);
  const QString longName(31, 'A');
  const QString lengthNotice = "Der Attribut-Name darf maximal 30 Zeichen lang sein\r\nName: " + longName +
                               "\r\nName: " + longName.left(30);
  const QString checkNotice = "Der Name der Check-Name darf maximal 30 Zeichen lang sein\r\nName: " + longName +
                              "\r\nName: " + longName.left(30);
  // Each step corrects the previous failure and brings on the next: invalid name, reserved word
  // with two boxes, length warning, duplicate, blank check condition, blank check name, check name
  // starting with a digit, check name too long, and a bad INTEGER default. Name problems lead to
  // page 0, check problems to page 2 and the default to page 1.
  const struct {
    std::function<void(KAttribDialog&)> change;
    QList<Entry> boxes;
    int page;
    const char* focus;
  } steps[] = {
      {[](KAttribDialog& t) { t.edit("EName")->setText("1X"); }, {{"error", "Fehler", kInvalidName}}, 0, "EName"},
      {[](KAttribDialog& t) { t.edit("EName")->setText("select"); },
       {{"error", "Fehler",
         "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\nSELECT"},
        {"error", "Fehler", kInvalidName}},
       0,
       "EName"},
      {[&](KAttribDialog& t) { t.edit("EName")->setText(longName); },
       {{"warning", "Prüfung der Namenslänge", lengthNotice}},
       0,
       nullptr},
      {[](KAttribDialog& t) { t.edit("EName")->setText("menge"); },
       {{"error", "Fehler", "Der Attribname ist schon vergeben!"}},
       0,
       "EName"},
      {[](KAttribDialog& t) {
         t.edit("EName")->setText("MENGE2");
         t.box("cbCheckAttribute")->click();
         t.w<QPlainTextEdit>("ECheckMemo")->setPlainText("  ");
         t.edit("ECHECKNAME")->setText(" ");
       },
       {{"error", "Fehler", "Bitte Programmcode in das Checkfeld eintragen"}},
       2,
       "ECheckMemo"},
      {[](KAttribDialog& t) { t.w<QPlainTextEdit>("ECheckMemo")->setPlainText("CHECK (MENGE2 > 0)"); },
       {{"error", "Fehler", "Der Name der Check-Bedingung muss gesetzt werden"}},
       2,
       "ECHECKNAME"},
      {[](KAttribDialog& t) { t.edit("ECHECKNAME")->setText("1C"); },
       {{"error", "Fehler", "Der Name der Check-Bedingung muss mit einem Buchstaben beginnen"}},
       2,
       "ECHECKNAME"},
      {[&](KAttribDialog& t) { t.edit("ECHECKNAME")->setText(longName); },
       {{"warning", "Prüfung der Namenslänge", checkNotice}},
       2,
       nullptr},
      {[](KAttribDialog& t) {
         t.edit("ECHECKNAME")->setText("ch_menge");
         t.selectType("INTEGER");
         t.box("cbDefaultwertAn")->click();
         t.edit("EDefaultValue")->setText("x");
       },
       {{"error", "Fehler", kBadDefault}},
       1,
       "EDefaultValue"},
  };
  for (const auto& s : steps) {
    s.change(*this);
    // Page 4 each time, so the page afterwards shows where the failure led.
    dialog->findChild<PagedPanels*>()->setCurrentPage(4);
    messages.clear();
    // Return in the name field runs OK.
    QTest::keyClick(edit("EName"), Qt::Key_Return);
    EXPECT_EQ(messages.entries(), s.boxes);
    EXPECT_EQ(page(), s.page);
    if (s.focus) {
      EXPECT_EQ(dialog->focusWidget(), Child<QWidget>(*dialog, s.focus));
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->getAccepted());
    // While any check fails, the attribute's bytes stay as they were.
    EXPECT_EQ(Saved(*a), before);
  }
  EXPECT_EQ(edit("EName")->text(), "MENGE2");
  // The last change; with it every check passes.
  edit("EDefaultValue")->setText("3");
  messages.clear();
  click("BnOk");
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_TRUE(dialog->getAccepted());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(a->getName(), "MENGE2");
  // The check name typed as ch_menge is stored upper-cased.
  EXPECT_EQ(a->getCheckName(), "CH_MENGE");
  EXPECT_EQ(a->getDefaultInt(), 3);
}

TEST_F(KAttribDialog, DuplicateNamesAndTheListPositionByIdentity) {
  K::CAttrib* first = listed("KUNDENNR");
  K::CAttrib* second = listed("KUNDENNR");
  listed("MENGE");

  // A copy keeps its source's name and is refused until it is renamed.
  auto copy = fresh("KUNDENNR");
  open(*copy, true);
  // A new copy is not in the list, so its index is -1.
  EXPECT_EQ(dialog->getIndex(), -1);
  edit("EName")->setText("MENGE");
  click("BnOk");
  EXPECT_EQ(messages.texts(), QStringList({"Der Attribname ist schon vergeben!"}));
  // After the duplicate refusal the field shows the stored name again, KUNDENNR.
  EXPECT_EQ(edit("EName")->text(), "KUNDENNR");
  // KUNDENNR itself is taken twice in the list, so OK refuses again.
  click("BnOk");
  EXPECT_FALSE(dialog->getAccepted());
  edit("EName")->setText("KUNDENNR2");
  click("BnOk");
  EXPECT_TRUE(dialog->getAccepted());

  // The edited entry is found by identity, not by the first equal name.
  open(*second, false);
  // The second KUNDENNR is found at 1, not at the first equal name.
  EXPECT_EQ(dialog->getIndex(), 1);
  open(*first, false);
  EXPECT_EQ(dialog->getIndex(), 0);
  edit("EName")->setText("NEU");
  click("BnOk");
  EXPECT_TRUE(dialog->getAccepted());
  EXPECT_EQ(first->getName(), "NEU");
}

TEST_F(KAttribDialog, OkWritesEveryFieldAsTheFieldsHoldThem) {
  auto a = fresh("MENGE", "CHAR", 255);
  a->setMultiAttributEntityName("alt");
  open(*a, false);
  // Written as the fields hold it: INTEGER, stored with length 1 and scale 0.
  selectType("INTEGER");
  box("cNotNull")->click();
  edit("EMultiAttributEntityName")->setText("MULTI_E");
  edit("EMultiAttributRelationName")->setText("Rel_X");
  box("cbCheckAttribute")->click();
  edit("ECHECKNAME")->setText("chk 1");
  w<QPlainTextEdit>("ECheckMemo")->setPlainText("  a\nb  ");
  box("cbCheckAttribute")->click();  // unticked: no check name, the condition stays
  w<QPlainTextEdit>("MemoBeschreibung")->setPlainText("x\ny");
  box("cUniqueBed")->click();
  edit("EUnique_CheckName")->setText(" u ");
  click("BnOk");
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_EQ(a->getDataTypName(), "INTEGER");
  EXPECT_EQ(a->getDataTypCode(), T_INT);
  EXPECT_EQ(a->getLength(), 1);
  EXPECT_EQ(a->getScale(), 0);
  EXPECT_TRUE(a->isNotNull());
  EXPECT_FALSE(a->isPrimaryKey());
  // The multi-valued names are stored although the box is off, and Rel_X keeps its case here,
  // unlike the ticked case.
  EXPECT_FALSE(a->getMultiAttribut());
  EXPECT_EQ(a->getMultiAttributEntityName(), "MULTI_E");
  EXPECT_EQ(a->getMultiAttributRelationName(), "Rel_X");
  EXPECT_FALSE(a->getCheckAttribute());
  // With the check unticked the name is cleared while the condition is kept, trimmed and with
  // CRLF.
  EXPECT_EQ(a->getCheckName(), "");
  EXPECT_EQ(a->getCheckBedingung(), "a\r\nb");
  EXPECT_EQ(a->getBeschreibung(), "x\r\ny");
  EXPECT_TRUE(a->getUnique());
  // The unique name is upper-cased but keeps its blanks.
  EXPECT_EQ(a->getUniqueName(), " U ");

  // A stored length above the field's range is stored as the field shows it.
  auto b = fresh("TEXT", "CHAR", 255);
  open(*b, false);
  click("BnOk");
  EXPECT_EQ(b->getLength(), 100);
}

TEST_F(KAttribDialog, CancelAndEscapeLeaveTheAttributeAsItWas) {
  // Both ways out are tried: the Cancel button and the Escape key.
  for (const bool escape : {false, true}) {
    auto a = fresh("MENGE", "NUMERIC", 9, 3);
    a->setDefaultNumeric(1.5);
    const QByteArray before = Saved(*a);
    open(*a, false);
    edit("EName")->setText("ANDERS");
    selectType("DATE");
    box("cPrimaryKey")->click();
    box("cbCheckAttribute")->click();
    // Changes across several pages; neither way out checks or writes them, so no box appears.
    edit("EDefaultValue")->setText("heute");
    if (escape)
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
      click("BnEsc");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->getAccepted());
    EXPECT_EQ(Saved(*a), before);
    EXPECT_TRUE(messages.entries().isEmpty());
  }
}
