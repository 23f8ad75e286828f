/*
 * Drives the attribute dialog TFL_AttribEinst through its named widgets and checks what it shows,
 * what it proposes, what OK refuses and what it writes back into the CAttrib. The fixture owns a
 * catalogue with one entry per type code plus one of an unknown code, a table built on that
 * catalogue and a fresh column. open prepares and shows a new dialog for a column, and ok clicks
 * the OK button. Message boxes are recorded, so each refusal is checked by its exact text together
 * with the page and focus it leaves. Tests that depend on focus moves call activate first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "frame/Records.h"
#include "logical/dialogs/TFL_AttribEinst.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/object_catalog.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

using L::CAttrib;
using L::CEntity;

namespace {

using Entry = RecordingMessageService::Entry;

// The error text for an invalid name, compared exactly with recorded boxes in several tests.
const QString kNameRule = QStringLiteral(
    "Bitte eine gültigen Bezeichnung eingeben.\r\nDer Name muss mit einem Buchstaben anfangen und darf nur folgende "
    "Zeichen enthalten:\r\nA..Z, 0..9, _");

// One entry of every code, in code order, and one of an unknown code.
std::unique_ptr<L::CDataBase_TypListe> EveryCodeCatalog(CatalogNumbering numbering = {}) {
  // STRANGE carries code 99, which matches no type code, so the dialog's branch for an unknown
  // code can be reached. SELECT is the word the reserved-word case in the OK test types.
  return MakeCatalog({{"INTEGER", T_INT},     {"INT_N", T_INT_N},         {"FLOAT", T_FLOAT},
                      {"NUMERIC", T_NUMERIC}, {"CHAR", T_STRING},         {"VARCHAR", T_VSTRING},
                      {"DATE", T_DATE},       {"TIME", T_TIME},           {"TIMESTAMP", T_DATETIME},
                      {"MONEY", T_CURRENCY},  {"BOOLEAN", T_BOOL},        {"BLOB", T_BLOB},
                      {"COMPUTED BY", T_COMPUTED_BY}, {"COUNTER", T_COUNTER}, {"UNIQUEID", T_UNIQUE},
                      {"IMAGE", T_IMAGE},     {"MEMO", T_MEMO},           {"STRANGE", 99}},
                     0, {"SELECT"}, numbering);
}

// Members are declared in dependency order: the catalogue comes before the table and column that
// take its pointer. The dialog comes last, so it is destroyed first while what it edits still
// exists.
struct AttribDialog : ::testing::Test {
  RecordingMessageService messages;
  CCounter counter;
  std::unique_ptr<L::CDataBase_TypListe> catalogue = EveryCodeCatalog();
  std::unique_ptr<CEntity> table = MakeTable();
  std::unique_ptr<CAttrib> fresh = std::make_unique<CAttrib>(catalogue.get(), QStringLiteral("NEU"), &counter);
  std::unique_ptr<TFL_AttribEinst> dialog;

  std::unique_ptr<CEntity> MakeTable() {
    return std::make_unique<CEntity>(QStringLiteral("clone"), false, nullptr, &counter, catalogue.get());
  }
  // Another catalogue, with a fresh table and column of its own.
  void useCatalogue(std::unique_ptr<L::CDataBase_TypListe> other) {
    // Tears down in reverse order of use: dialog, then column and table, then the catalogue they
    // point into. Only then are new ones built on the replacement.
    dialog.reset();
    fresh.reset();
    table.reset();
    catalogue = std::move(other);
    table = MakeTable();
    fresh = std::make_unique<CAttrib>(catalogue.get(), QStringLiteral("NEU"), &counter);
  }
  CAttrib* column(const QString& name) {
    // Adds a named column to the table, so the dialog sees that name as taken.
    return table->addAttrib(std::make_unique<CAttrib>(catalogue.get(), name, &counter));
  }
  // keyType and keyPrecision go to Prepare. The key test shows 1 giving INTEGER, and 2 giving
  // NUMERIC with the precision as its total.
  void open(CAttrib& attrib, bool isNew, std::int32_t keyType = 1, std::int32_t keyPrecision = 0) {
    dialog = std::make_unique<TFL_AttribEinst>();
    dialog->Prepare(*catalogue, attrib, *table, isNew, keyType, keyPrecision);
    dialog->show();
  }
  void openNew(std::int32_t keyType = 1, std::int32_t keyPrecision = 0) { open(*fresh, true, keyType, keyPrecision); }
  // The window takes the focus, so that focus moves inside it are real.
  void activate() {
    dialog->activateWindow();
    // Qt sends no focus events in an inactive window, so without this the checks that run on
    // leaving the name field would never fire.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }

  template <typename T>
  T* child(const char* name) {
    T* c = dialog->findChild<T*>(name);
    // A missing child fails the test with its name, and null is returned.
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
  QCheckBox* box(const char* name) { return child<QCheckBox>(name); }
  SpinEdit* spin(const char* name) { return child<SpinEdit>(name); }
  QPlainTextEdit* memo(const char* name) { return child<QPlainTextEdit>(name); }
  QComboBox* types() { return child<QComboBox>("cbDataTypen"); }
  // Current page of the dialog's PagedPanels, which refusals switch to show the faulty field.
  int page() { return dialog->findChild<PagedPanels*>()->currentPage(); }
  void choose(const char* typeName) {
    // Looks up by displayed text, so the name must match the catalogue entry exactly.
    const int index = types()->findText(QString::fromLatin1(typeName));
    ASSERT_GE(index, 0) << typeName;
    types()->setCurrentIndex(index);
  }
  void ok() { child<QPushButton>("BnOk")->click(); }
};

}  // namespace

TEST_F(AttribDialog, FillingShowsNumbersLinksAndTexts) {
  CAttrib* a = column("KUNDE_NR");
  // A set relation id shows in L_Relation_ID as a column created by a relation; the foreign key
  // label stays empty for a column without a foreign key.
  a->setRelation_ID(12);
  a->setBeschreibung(QStringLiteral("eins\r\nzwei"));
  a->setDBS_DataTyp(QStringLiteral("NUMERIC"), 12, 3);
  open(*a, false);
  EXPECT_EQ(dialog->objectName(), QStringLiteral("FL_AttribEinst"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Einstellung eines Attributes:  KUNDE_NR"));
  EXPECT_EQ(child<QLabel>("L_Objekt_ID")->text(), QString::number(a->getObject_ID()));
  EXPECT_EQ(child<QLabel>("L_Relation_ID")->text(), QStringLiteral("Attribut wurde durch Beziehung erstellt: 12"));
  EXPECT_EQ(child<QLabel>("LForeignKey_Entity_ID")->text(), QString());
  // Stored CRLF line ends show as single newlines in the memo.
  EXPECT_EQ(memo("MemoBeschreibung")->toPlainText(), QStringLiteral("eins\nzwei"));
  EXPECT_EQ(types()->currentText(), QStringLiteral("NUMERIC"));
  EXPECT_EQ(spin("sped_Gesamt_kommastellen")->Value(), 12);  // the stored numbers win over the type's
  EXPECT_EQ(spin("sped_Nachkomma")->Value(), 3);
  EXPECT_EQ(child<QGroupBox>("GroupBox_DefaultWert")->title(), QStringLiteral("DefaultWert: (NUMERIC)"));
  auto* computed = child<QComboBox>("cbDataTypen_ComputedBy");
  // The result-type list of computed columns has one more entry than the type list. "kein
  // Datentyp" comes first and is chosen while the column is not computed.
  ASSERT_EQ(computed->count(), types()->count() + 1);
  EXPECT_EQ(computed->itemText(0), QStringLiteral("kein Datentyp"));
  EXPECT_EQ(computed->currentIndex(), 0);
  EXPECT_FALSE(edit("EFormel")->isEnabled());
  EXPECT_EQ(child<QComboBox>("cbSelectDomain")->currentText(), QStringLiteral("keine Domain"));
  EXPECT_FALSE(box("cForeignKey")->isEnabled());
  EXPECT_EQ(page(), 0);

  // OK turns the memo's newlines back into CRLF, as getToDo shows; the description round-trips
  // unchanged.
  memo("MemoToDo")->setPlainText(QStringLiteral("a\nb"));
  ok();
  EXPECT_TRUE(dialog->getAccepted());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(a->getToDo(), QStringLiteral("a\r\nb"));
  EXPECT_EQ(a->getBeschreibung(), QStringLiteral("eins\r\nzwei"));
  EXPECT_EQ(a->getDatentypLen1(), 12);
  EXPECT_EQ(a->getDatentypLen2(), 3);
}

TEST_F(AttribDialog, TypeChangeSetsTheLengthFieldsByCode) {
  const std::int32_t none = 0;  // limit not looked at
  const struct {
    const char* type;
    bool totalEnabled;
    std::int32_t totalLimit;
    bool scaleEnabled;
    std::int32_t total, scale;
  } cases[] = {
      {"INTEGER", false, none, false, 1, 0},  // 0 is brought up to the field's lower limit 1
      {"INT_N", true, 100, false, 10, 0},
      {"FLOAT", false, none, false, 1, 0},
      {"NUMERIC", true, 100, true, 7, 2},
      {"CHAR", true, 32000, false, 50, 0},
      {"VARCHAR", true, 32000, false, 50, 0},
      {"DATE", false, none, false, 1, 0},
      {"TIME", false, none, false, 1, 0},
      {"TIMESTAMP", false, none, false, 1, 0},
      {"MONEY", true, 100, true, 33, 3},  // unchanged from the NUMERIC before
      {"BOOLEAN", false, none, false, 1, 0},
      {"BLOB", false, none, false, 1, 0},
      {"COMPUTED BY", false, none, false, 1, 0},
      {"COUNTER", false, none, false, 1, 0},
      {"UNIQUEID", false, none, false, 1, 0},
      {"IMAGE", false, none, false, 1, 0},
      {"MEMO", false, none, false, 1, 0},
      {"STRANGE", true, 100, true, 33, 3},
  };
  // Each case opens a new dialog, first chooses a type other than its own and then sets 33 and 3.
  // This way the case's own choice always changes the type and starts from those values.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    openNew();
    choose(std::string(c.type) == "NUMERIC" ? "CHAR" : "NUMERIC");
    spin("sped_Gesamt_kommastellen")->setValue(33);
    spin("sped_Nachkomma")->setValue(3);
    choose(c.type);
    auto* total = spin("sped_Gesamt_kommastellen");
    auto* scale = spin("sped_Nachkomma");
    EXPECT_EQ(total->isEnabled(), c.totalEnabled);
    if (c.totalEnabled) {
      EXPECT_EQ(total->MaxValue(), c.totalLimit);
    }
    EXPECT_EQ(scale->isEnabled(), c.scaleEnabled);
    // Types without lengths fall back to 1 and 0, INT_N to 10, NUMERIC to 7 and 2, and CHAR and
    // VARCHAR to 50. MONEY and the unknown code keep the 33 and 3 typed before.
    EXPECT_EQ(total->Value(), c.total);
    EXPECT_EQ(scale->Value(), c.scale);
    const bool computed = std::string(c.type) == "COMPUTED BY";
    // Only COMPUTED BY opens the formula, its result type and its result length.
    EXPECT_EQ(edit("EFormel")->isEnabled(), computed);
    EXPECT_EQ(child<QComboBox>("cbDataTypen_ComputedBy")->isEnabled(), computed);
    EXPECT_EQ(spin("sped_Gesamt_kommastellen_ComputedBy")->isEnabled(), computed);
    // The title of the default group names the chosen type.
    EXPECT_EQ(child<QGroupBox>("GroupBox_DefaultWert")->title(),
              QStringLiteral("DefaultWert: (") + QString::fromLatin1(c.type) + ")");
  }
}

TEST_F(AttribDialog, ComputedColumnsTakeAResultTypeWithItsOwnStringLimit) {
  openNew();
  choose("COMPUTED BY");
  auto* computed = child<QComboBox>("cbDataTypen_ComputedBy");
  // Choosing VARCHAR as the result type sets that length's limit to 10000 and its value to 50,
  // unlike the 32000 limit of a plain VARCHAR column.
  computed->setCurrentIndex(computed->findText("VARCHAR"));
  EXPECT_EQ(spin("sped_Gesamt_kommastellen_ComputedBy")->MaxValue(), 10000);
  EXPECT_EQ(spin("sped_Gesamt_kommastellen_ComputedBy")->Value(), 50);
  edit("EFormel")->setText("vorname || name");
  ok();
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_EQ(fresh->getDataTypName(), QStringLiteral("COMPUTED BY"));
  // The formula is stored upper-cased.
  EXPECT_EQ(fresh->getFormel(), QStringLiteral("VORNAME || NAME"));
  // The result type is stored as its index in the catalogue, not as a name.
  EXPECT_EQ(fresh->getDataTypIndexComputedBy(), catalogue->getDataTypIndex("VARCHAR"));
  EXPECT_EQ(fresh->getDatentypLen1ComputedBy(), 50);

  open(*fresh, true);  // filled again from what was stored
  computed = child<QComboBox>("cbDataTypen_ComputedBy");
  EXPECT_EQ(computed->currentText(), QStringLiteral("VARCHAR"));
  EXPECT_EQ(edit("EFormel")->text(), QStringLiteral("VORNAME || NAME"));
  EXPECT_TRUE(edit("EFormel")->isEnabled());
}

// Typing the name reruns the type reaction although VARCHAR stays chosen, so the length 80 typed
// before is reset to VARCHAR's 50.
TEST_F(AttribDialog, ANameSelectionRunsTheTypeReactionEvenWhenTheTypeStays) {
  openNew();
  choose("VARCHAR");
  spin("sped_Gesamt_kommastellen")->setValue(80);
  edit("EName")->setText("name");
  EXPECT_EQ(types()->currentText(), QStringLiteral("VARCHAR"));
  EXPECT_EQ(spin("sped_Gesamt_kommastellen")->Value(), 50);
}

TEST_F(AttribDialog, DefaultsAreReadByTheTypeCode) {
  // Int, Float, Numeric and Str name the getter that must hold the value. Kept means the old
  // default stays, Refused means an entry error and BadCode means the unknown-index error.
  enum Slot { Int, Float, Numeric, Str, Kept, Refused, BadCode };
  const struct {
    const char* type;
    std::int32_t scale;  // -1: as the type sets it
    const char* text;
    Slot slot;
    double value;
    const char* str;
    std::int32_t total = -1;  // -1: as the type sets it
  } cases[] = {
      {"INTEGER", -1, "12", Int, 12, ""},
      {"INTEGER", -1, "12.5", Refused, 0, ""},
      {"INTEGER", -1, "1e3", Refused, 0, ""},
      {"INT_N", -1, " 5 ", Int, 5, ""},
      {"INT_N", -1, "1e3", Refused, 0, ""},
      {"FLOAT", -1, "2,5", Float, 2.5, ""},
      {"FLOAT", -1, "abc", Refused, 0, ""},
      {"NUMERIC", 0, "12", Numeric, 12, ""},
      {"NUMERIC", 0, "12,5", Refused, 0, ""},
      {"NUMERIC", 2, "12,5", Numeric, 12.5, ""},
      // No more digits before the point than the column holds there.
      {"NUMERIC", 2, "99999.99", Numeric, 99999.99, "", 7},
      {"NUMERIC", 2, "-99999,99", Numeric, -99999.99, "", 7},
      {"NUMERIC", 2, "9.9e4", Numeric, 99000, "", 7},
      {"NUMERIC", 2, "1e5", Refused, 0, "", 7},
      {"NUMERIC", 2, "-100000", Refused, 0, "", 7},
      {"NUMERIC", 0, "99999", Numeric, 99999, "", 5},
      {"NUMERIC", 0, "100000", Refused, 0, "", 5},
      {"NUMERIC", 2, "-0,99", Numeric, -0.99, "", 2},
      {"NUMERIC", 2, "1", Refused, 0, "", 2},
      {"CHAR", -1, " abc ", Str, 0, "abc"},
      {"VARCHAR", -1, "x y", Str, 0, "x y"},
      {"DATE", -1, "01.01.2000", Str, 0, "01.01.2000"},
      {"TIME", -1, "12:00", Str, 0, "12:00"},
      {"TIMESTAMP", -1, "now", Str, 0, "now"},
      {"MONEY", -1, "1,50", Str, 0, "1,50"},
      {"BOOLEAN", -1, "TRUE", Str, 0, "TRUE"},
      {"MEMO", -1, "Text", Str, 0, "Text"},
      {"BLOB", -1, "neu", Kept, 0, ""},
      {"COMPUTED BY", -1, "neu", Kept, 0, ""},
      {"COUNTER", -1, "1", BadCode, 0, ""},
      {"UNIQUEID", -1, "1", BadCode, 0, ""},
      {"IMAGE", -1, "1", BadCode, 0, ""},
      {"STRANGE", -1, "1", BadCode, 0, ""},
  };
  // NUMERIC allows total minus scale digits before the point. With 7 and 2 that is five digits, so
  // 99999.99 and 9.9e4 pass while 1e5 and -100000, with six, fail. With 2 and 2 no digit is
  // allowed, so -0,99 passes and 1 fails. Integer types refuse fractions and exponents, FLOAT
  // reads a decimal comma, strings lose their outer blanks, and BLOB and COMPUTED BY keep the old
  // default.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.total) + "," + std::to_string(c.scale) + " '" + c.text +
                 "'");
    messages.clear();
    // A new column with the default "alt" each round, so a kept or untouched default can be told
    // from a new one.
    fresh = std::make_unique<CAttrib>(catalogue.get(), QStringLiteral("WERT"), &counter);
    fresh->setDefaultStr(QStringLiteral("alt"));
    const QString typeBefore = fresh->getDataTypName();
    openNew();
    choose(c.type);
    if (c.scale >= 0) spin("sped_Nachkomma")->setValue(c.scale);
    if (c.total >= 0) spin("sped_Gesamt_kommastellen")->setValue(c.total);
    // A computed column needs a formula, or OK would stop at the empty formula before it reads the
    // default.
    if (std::string(c.type) == "COMPUTED BY") edit("EFormel")->setText("A + B");
    // The default box must already be checked, so the typed text is what OK reads.
    ASSERT_TRUE(box("cbDefaultwertAn")->isChecked());
    edit("EDefaultValue")->setText(QString::fromUtf8(c.text));
    ok();
    // Both kinds of error turn to page 1 and leave the dialog open and unaccepted; only an entry
    // error puts the focus into the default field.
    if (c.slot == Refused || c.slot == BadCode) {
      const QString text = c.slot == Refused ? QStringLiteral("Fehlerhafter Eintrag im Defaultwert")
                                             : QStringLiteral("Fehlerhafter Index in der Case-Bedingung, Modul AttribEinst");
      EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", text}}));
      EXPECT_EQ(page(), 1);
      if (c.slot == Refused) {
        EXPECT_EQ(dialog->focusWidget(), edit("EDefaultValue"));
      }
      EXPECT_FALSE(dialog->getAccepted());
      EXPECT_TRUE(dialog->isVisible());
      // reject closes without writing, and the checks below compare with the values held before
      // the dialog opened.
      dialog->reject();
      EXPECT_EQ(fresh->getDataTypName(), typeBefore);  // the type stays after cancel
      EXPECT_EQ(fresh->getDefaultStr(), QStringLiteral("alt"));
      continue;
    }
    ASSERT_TRUE(messages.entries().isEmpty());
    ASSERT_TRUE(dialog->getAccepted());
    EXPECT_TRUE(fresh->getHasDefault());
    switch (c.slot) {
      case Int: EXPECT_EQ(fresh->getDefaultInt(), static_cast<std::int32_t>(c.value)); break;
      case Float: EXPECT_EQ(fresh->getDefaultFloat(), c.value); break;
      case Numeric: EXPECT_EQ(fresh->getDefaultNumeric(), c.value); break;
      case Str: EXPECT_EQ(fresh->getDefaultStr(), QString::fromUtf8(c.str)); break;
      case Kept: EXPECT_EQ(fresh->getDefaultStr(), QStringLiteral("alt")); break;
      default: break;
    }
  }
}

// Unchecking the default closes its field; OK then clears both the flag and the stored text "alt".
TEST_F(AttribDialog, AnUncheckedDefaultIsCleared) {
  fresh->setDefaultStr(QStringLiteral("alt"));
  openNew();
  box("cbDefaultwertAn")->click();
  EXPECT_FALSE(edit("EDefaultValue")->isEnabled());
  ok();
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_FALSE(fresh->getHasDefault());
  EXPECT_EQ(fresh->getDefaultStr(), QString());
}

TEST_F(AttribDialog, NamesProposeTypesOfTheInterbaseDefinition) {
  ScopedDefDir defs;
  // Writes the default definition files into the scoped folder, so the catalogue is loaded from a
  // known file.
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  auto interbase = std::make_unique<L::CDataBase_TypListe>();
  interbase->LoadFromDefFile(DefDir + "interbase.def");
  useCatalogue(std::move(interbase));
  // The expectations below hold for a catalogue in which SMALLINT stands before INTEGER.
  ASSERT_LT(catalogue->getDataTypIndex("SMALLINT"), catalogue->getDataTypIndex("INTEGER"));
  const struct {
    bool isNew;
    QStringList names;  // typed in turn, each followed by leaving the field
    bool leave;
    const char* type;
  } cases[] = {
      {true, {"kunden_nr"}, true, "INTEGER"},
      {true, {"kunden_nr"}, false, "CHAR"},  // nothing before the field is left
      {true, {"ANZAHL"}, true, "INTEGER"},
      {true, {"BETRAG"}, true, "NUMERIC"},
      {true, {"GEBURTSDATUM"}, true, "DATE"},
      {true, {"DATUM"}, false, "DATE"},  // at once: DATE comes before TIMESTAMP here
      {true, {"NAME"}, false, "VARCHAR"},
      {true, {"ORT", "KUNDEN_NR"}, true, "CHAR"},  // only the first leave proposes
      {false, {"KUNDEN_NR"}, true, "CHAR"},        // a rename proposes nothing
  };
  // Some names propose a type while they are typed, others only when the name field is left.
  // KUNDEN_NR waits for the leave, while DATUM and NAME change the type at once. After the first
  // leave no later name proposes, and renaming a stored column proposes nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names.join(",").toStdString());
    fresh = std::make_unique<CAttrib>(catalogue.get(), QStringLiteral("NEU"), &counter);
    // A stored column is used for the rename case, so the dialog opens it as not new.
    CAttrib& a = c.isNew ? *fresh : *column(QStringLiteral("NEU"));
    open(a, c.isNew);
    activate();
    // CHAR is chosen first, so a type that is still CHAR at the end shows that no proposal was
    // made.
    choose("CHAR");
    for (const QString& name : c.names) {
      edit("EName")->setFocus();
      edit("EName")->setText(name);
      // Moving the focus to the check box is the leave of the name field.
      if (c.leave) box("cNotNull")->setFocus();
    }
    EXPECT_EQ(types()->currentText(), QString::fromLatin1(c.type));
    EXPECT_TRUE(messages.entries().isEmpty());
  }
}

TEST_F(AttribDialog, LeavingTheNameFieldChecksItOnlyInsideTheDialog) {
  openNew();
  activate();
  auto* name = edit("EName");
  name->setFocus();
  name->setText("9X");
  box("cNotNull")->setFocus();
  // Lets any reaction queued by the focus change run before the boxes are checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", kNameRule}}));
  // The focus returns to the name field and the page stays 0.
  EXPECT_EQ(QApplication::focusWidget(), name);
  EXPECT_EQ(page(), 0);

  messages.clear();
  // A valid name is rewritten on leaving, upper-cased with the umlaut spelled out, and no box
  // appears.
  name->setText("Währung");
  box("cNotNull")->setFocus();
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_EQ(name->text(), QStringLiteral("WAEHRUNG"));  // the field takes the valid name

  // A page panel clicked with a bad name leads back to the name.
  messages.clear();
  name->setFocus();
  name->setText("9X");
  // Panel 2 would switch pages; with a bad name in the field, the dialog stays on page 0 with the
  // name field focused.
  QTest::mouseClick(dialog->findChild<PagedPanels*>()->panel(2), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", kNameRule}}));
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(name->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), name);

  // A click on OK with a bad name is the leave alone: one box, no OK.
  messages.clear();
  name->setFocus();
  name->setText("9X");
  QTest::mouseClick(child<QPushButton>("BnOk"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", kNameRule}}));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), name);

  // Another window taking the focus is no leave.
  messages.clear();
  name->setFocus();
  name->setText("9X");
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  EXPECT_TRUE(messages.entries().isEmpty());
}

// Blanks at the ends of a typed name are dropped before it is made valid, whether the name field
// was left before OK or not.
TEST_F(AttribDialog, TypedNamesAreStoredWithoutTheirOuterBlanks) {
  const struct {
    const char* name;
    bool leave;
    const char* check;
    const char* stored;
    const char* storedCheck;
  } cases[] = {
      {"knr ", true, "ch knr ", "KNR", "CH_KNR"},
      {" kunden nr ", false, " ch kunden nr", "KUNDEN_NR", "CH_KUNDEN_NR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    fresh = std::make_unique<CAttrib>(catalogue.get(), QStringLiteral("NEU"), &counter);
    openNew();
    activate();
    edit("EName")->setFocus();
    edit("EName")->setText(QString::fromLatin1(c.name));
    if (c.leave) {
      // Leaving the field already stores the trimmed, upper-cased name with inner blanks turned
      // into underscores.
      box("cNotNull")->setFocus();
      EXPECT_EQ(edit("EName")->text(), QString::fromLatin1(c.stored));
    }
    box("cbCheckAttribute")->click();
    // The check name gets the same treatment: " ch kunden nr" is stored as CH_KUNDEN_NR.
    edit("ECheckName")->setText(QString::fromLatin1(c.check));
    memo("ECheckMemo")->setPlainText("CHECK (X > 0)");
    ok();
    EXPECT_EQ(messages.entries(), QList<Entry>());
    ASSERT_TRUE(dialog->getAccepted());
    EXPECT_EQ(fresh->getName(), QString::fromLatin1(c.stored));
    EXPECT_EQ(fresh->getCheckName(), QString::fromLatin1(c.storedCheck));
  }
}

TEST_F(AttribDialog, CancelLeavesWithABadNameAndChangesNothing) {
  // Three ways of cancelling; each must close the dialog without the name check that leaving the
  // field would run.
  const struct {
    const char* how;
    void (*cancel)(AttribDialog&);
  } cases[] = {
      {"mouse on Abbruch", [](AttribDialog& t) { QTest::mouseClick(t.child<QPushButton>("BnEsc"), Qt::LeftButton); }},
      {"Escape", [](AttribDialog& t) { QTest::keyClick(t.edit("EName"), Qt::Key_Escape); }},
      {"close box", [](AttribDialog& t) { t.dialog->close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    messages.clear();
    openNew();
    activate();
    edit("EName")->setFocus();
    edit("EName")->setText("9X");
    // A checked key box, which must not reach the column after cancelling.
    box("cPrimaryKey")->setChecked(true);
    c.cancel(*this);
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->isCancelled());
    EXPECT_FALSE(dialog->getAccepted());
    EXPECT_EQ(fresh->getName(), QStringLiteral("NEU"));
    EXPECT_FALSE(fresh->getPrimaryKey());
  }
  // The cancel button takes no focus, so clicking it leaves the focus in the name field and no
  // leave check runs.
  EXPECT_EQ(child<QPushButton>("BnEsc")->focusPolicy(), Qt::NoFocus);
}

TEST_F(AttribDialog, KeyUniqueAndNotNullHoldEachOther) {
  // A new key column takes the project's key type.
  const struct {
    // keyType 1 gives INTEGER, whose total shows 1, the field's lower limit. keyType 2 gives
    // NUMERIC with the precision 15 as total and a scale of 0.
    std::int32_t keyType, precision;
    const char* type;
    std::int32_t total;
  } keys[] = {{1, 0, "INTEGER", 1}, {2, 15, "NUMERIC", 15}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.type);
    openNew(k.keyType, k.precision);
    box("cPrimaryKey")->click();
    // Checking the key checks and locks not null and closes unique; unchecking it releases both
    // and clears not null.
    EXPECT_TRUE(box("cNotNull")->isChecked());
    EXPECT_FALSE(box("cNotNull")->isEnabled());
    EXPECT_FALSE(box("cUniqueBed")->isEnabled());
    EXPECT_EQ(types()->currentText(), QString::fromLatin1(k.type));
    EXPECT_EQ(spin("sped_Gesamt_kommastellen")->Value(), k.total);
    EXPECT_EQ(spin("sped_Nachkomma")->Value(), 0);
    box("cPrimaryKey")->click();
    EXPECT_FALSE(box("cNotNull")->isChecked());
    EXPECT_TRUE(box("cNotNull")->isEnabled());
    EXPECT_TRUE(box("cUniqueBed")->isEnabled());
  }

  // Unique on a key column: the key goes, not null stays; without unique not null goes too.
  openNew();
  box("cPrimaryKey")->click();
  box("cUniqueBed")->setChecked(true);
  EXPECT_FALSE(box("cPrimaryKey")->isChecked());
  EXPECT_FALSE(box("cPrimaryKey")->isEnabled());
  EXPECT_TRUE(box("cNotNull")->isChecked());
  EXPECT_FALSE(box("cNotNull")->isEnabled());
  EXPECT_TRUE(edit("EUnique_CheckName")->isEnabled());
  // The unique constraint name is proposed as UNIQUE_ plus the column name, and it stays in the
  // field when unique is unchecked again.
  EXPECT_EQ(edit("EUnique_CheckName")->text(), QStringLiteral("UNIQUE_NEU"));
  box("cUniqueBed")->click();
  EXPECT_FALSE(box("cNotNull")->isChecked());
  EXPECT_TRUE(box("cNotNull")->isEnabled());
  EXPECT_TRUE(box("cPrimaryKey")->isEnabled());
  EXPECT_FALSE(edit("EUnique_CheckName")->isEnabled());
  EXPECT_EQ(edit("EUnique_CheckName")->text(), QStringLiteral("UNIQUE_NEU"));

  // A stored column that is key and unique opens as unique, not null and no key.
  CAttrib* stored = column("ART_NR");
  stored->setPrimaryKey(true);
  stored->setNotNull(true);
  stored->setUnique(true);
  stored->setUniqueName(QStringLiteral("UQ_ART"));
  open(*stored, false);
  EXPECT_FALSE(box("cPrimaryKey")->isChecked());
  EXPECT_FALSE(box("cPrimaryKey")->isEnabled());
  EXPECT_TRUE(box("cUniqueBed")->isChecked());
  EXPECT_TRUE(box("cNotNull")->isChecked());
  EXPECT_FALSE(box("cNotNull")->isEnabled());
  EXPECT_EQ(edit("EUnique_CheckName")->text(), QStringLiteral("UQ_ART"));  // the stored name wins
  // OK writes what the dialog showed, so the key flag is dropped from the stored column.
  ok();
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_FALSE(stored->getPrimaryKey());
  EXPECT_TRUE(stored->getUnique());
  EXPECT_TRUE(stored->getNotNull());
  EXPECT_EQ(stored->getUniqueName(), QStringLiteral("UQ_ART"));
}

TEST_F(AttribDialog, AForeignKeyColumnKeepsItsTypeConstraintsAndNotNull) {
  CAttrib* fk = column("KUNDE_ID");
  fk->setDBS_DataTyp(QStringLiteral("INTEGER"), 0, 0);
  fk->setForeignKey(true);
  fk->setPrimaryKey(true);
  fk->setNotNull(true);
  fk->setForeignKey_Entity_ID(7);
  fk->setForeignKey_Attrib_ID(9);
  // A foreign key column opens with its link ids shown and the key, unique and check groups
  // closed, while the default group stays open.
  open(*fk, false);
  EXPECT_TRUE(box("cForeignKey")->isChecked());
  EXPECT_EQ(child<QLabel>("LForeignKey_Entity_ID")->text(), QStringLiteral("ForeignKey_Entity_ID: 7"));
  EXPECT_EQ(child<QLabel>("LForeignKey_Attrib_ID")->text(), QStringLiteral("ForeignKey_Attrib_ID: 9"));
  EXPECT_EQ(child<QLabel>("L_Relation_ID")->text(), QStringLiteral("Normales Attribut"));
  for (const char* name : {"GroupBox1", "GroupBox_Unique", "GroupBox_Check"})
    EXPECT_FALSE(child<QGroupBox>(name)->isEnabled()) << name;
  EXPECT_TRUE(child<QGroupBox>("GroupBox_DefaultWert")->isEnabled());
  EXPECT_FALSE(child<QWidget>("GridLinked_Attrib1")->isEnabled());
  EXPECT_FALSE(child<QWidget>("GridLinked_Attrib2")->isEnabled());
  EXPECT_TRUE(box("cNotNull")->isChecked());
  EXPECT_FALSE(box("cNotNull")->isEnabled());

  box("cPrimaryKey")->click();  // no longer part of the key: still not null
  EXPECT_TRUE(box("cNotNull")->isChecked());
  EXPECT_FALSE(box("cNotNull")->isEnabled());
  edit("EName")->setText("DATUM");  // a name proposes no type here
  EXPECT_EQ(types()->currentText(), QStringLiteral("INTEGER"));
  // OK keeps the foreign key and not null, drops the key and takes the new name.
  ok();
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_EQ(fk->getName(), QStringLiteral("DATUM"));
  EXPECT_EQ(fk->getDataTypName(), QStringLiteral("INTEGER"));
  EXPECT_TRUE(fk->getNotNull());
  EXPECT_FALSE(fk->getPrimaryKey());
  EXPECT_TRUE(fk->getForeignKey());
}

TEST_F(AttribDialog, NumberingFollowsTheCatalogue) {
  // The three numbering flags are passed to the catalogue. In these cases the first flag enables
  // identity with start and increment, the second alone gives autoincrement without them, and with
  // both set the first wins.
  const struct {
    const char* what;
    CatalogNumbering numbering;
    bool spinsOpen, identity, autoIncrement;
  } cases[] = {
      {"identity", {true, false, false}, true, true, false},
      {"autoincrement only", {false, true, false}, false, false, true},
      {"both", {true, true, false}, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    useCatalogue(EveryCodeCatalog(c.numbering));
    // INTEGER is set on the column so the numbering box is open from the start.
    fresh->setDBS_DataTyp(QStringLiteral("INTEGER"), 0, 0);
    openNew();
    EXPECT_TRUE(child<QGroupBox>("GroupBoxAutonumber")->isEnabled());
    auto* autoNumber = box("cbAutoNumber");
    ASSERT_TRUE(autoNumber->isEnabled());
    // Three clicks leave the box checked, after passing once through unchecked.
    autoNumber->click();
    autoNumber->click();
    autoNumber->click();
    EXPECT_EQ(spin("SpinStart")->isEnabled(), c.spinsOpen);
    EXPECT_EQ(spin("sped_Gesamt_kommastellen")->Value(), 7);
    EXPECT_FALSE(spin("sped_Nachkomma")->isEnabled());
    if (c.spinsOpen) {
      spin("SpinStart")->setValue(100);
      spin("SpinIncrement")->setValue(5);
    }
    ok();
    ASSERT_TRUE(dialog->getAccepted());
    EXPECT_EQ(fresh->getIdentity(), c.identity);
    EXPECT_EQ(fresh->getAutoIncrement(), c.autoIncrement);
    if (c.identity) {
      EXPECT_EQ(fresh->getIdentityStart(), 100);
      EXPECT_EQ(fresh->getIdentityIncrement(), 5);
    }
  }

  // Unchecked numbering is cleared; another type unchecks it.
  useCatalogue(EveryCodeCatalog({true, false, false}));
  fresh->setDBS_DataTyp(QStringLiteral("INTEGER"), 0, 0);
  fresh->setIdentity(true);
  fresh->setIdentityStart(10);
  fresh->setIdentityIncrement(2);
  openNew();
  // A stored identity opens checked with its start. Choosing another type unchecks it, and OK then
  // writes identity off, start 0 and increment 1.
  EXPECT_TRUE(box("cbAutoNumber")->isChecked());
  EXPECT_EQ(spin("SpinStart")->Value(), 10);
  EXPECT_EQ(spin("sped_Gesamt_kommastellen")->Value(), 1);  // the stored length stays while filling
  choose("VARCHAR");
  EXPECT_FALSE(box("cbAutoNumber")->isChecked());
  EXPECT_FALSE(spin("SpinStart")->isEnabled());
  ok();
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_FALSE(fresh->getIdentity());
  EXPECT_EQ(fresh->getIdentityStart(), 0);
  EXPECT_EQ(fresh->getIdentityIncrement(), 1);

  // Without any numbering the box is closed; numerics follow the catalogue's numeric option.
  const struct {
    CatalogNumbering numbering;
    const char* type;
    bool groupOpen;
  } groups[] = {{{}, "INTEGER", false}, {{}, "NUMERIC", false}, {{false, false, true}, "NUMERIC", true}};
  // With no flag set the box is closed for every type; the third flag opens the group for NUMERIC.
  for (const auto& g : groups) {
    SCOPED_TRACE(g.type);
    useCatalogue(EveryCodeCatalog(g.numbering));
    fresh->setDBS_DataTyp(QString::fromLatin1(g.type), 10, 0);
    openNew();
    EXPECT_FALSE(box("cbAutoNumber")->isEnabled());
    EXPECT_EQ(child<QGroupBox>("GroupBoxAutonumber")->isEnabled(), g.groupOpen);
  }
}

TEST_F(AttribDialog, CheckBoxesProposeNamesAndTexts) {
  openNew();
  edit("EName")->setText("preis");
  box("cbCheckAttribute")->click();
  EXPECT_TRUE(edit("ECheckName")->isEnabled());
  EXPECT_EQ(edit("ECheckName")->text(), QStringLiteral("CH_PREIS"));
  // The proposal upper-cases the typed name: CH_ plus the name as check name, and a condition text
  // comparing the column with 0.
  EXPECT_EQ(memo("ECheckMemo")->toPlainText(), QStringLiteral("CHECK (\n  PREIS >0\n)"));
  ok();
  ASSERT_TRUE(dialog->getAccepted());
  EXPECT_TRUE(fresh->getCheck());
  EXPECT_EQ(fresh->getCheckName(), QStringLiteral("CH_PREIS"));
  // The memo's newlines are stored as CRLF.
  EXPECT_EQ(fresh->getCheckText(), QStringLiteral("CHECK (\r\n  PREIS >0\r\n)"));

  // An empty name field proposes with the column's name; texts already there stay.
  fresh = std::make_unique<CAttrib>(catalogue.get(), QStringLiteral("MENGE"), &counter);
  openNew();
  // Blanks alone count as an empty name, so the column's own name MENGE is used.
  edit("EName")->setText("  ");
  memo("ECheckMemo")->setPlainText("CHECK (MENGE < 10)");
  box("cbCheckAttribute")->click();
  EXPECT_EQ(edit("ECheckName")->text(), QStringLiteral("CH_MENGE"));
  EXPECT_EQ(memo("ECheckMemo")->toPlainText(), QStringLiteral("CHECK (MENGE < 10)"));
  box("cbCheckAttribute")->click();
  EXPECT_FALSE(edit("ECheckName")->isEnabled());
  EXPECT_FALSE(memo("ECheckMemo")->isEnabled());

  // Where the script quotes every name, the condition quotes its column the same way; brackets
  // that stand only around names with a blank do not.
  for (const auto& [def, text] : {std::pair<const char*, const char*>{"mySQL5.def", "CHECK (\n  `STUFE` >0\n)"},
                                  {"ms_sqlserver.def", "CHECK (\n  STUFE >0\n)"}}) {
    SCOPED_TRACE(def);
    // A catalogue whose scripts quote every name puts backquotes around the column in the
    // condition. The other catalogue adds nothing for a name without a blank.
    useCatalogue(std::make_unique<L::CDataBase_TypListe>(sscript::Target::Catalogue(def)));
    openNew();
    edit("EName")->setText("stufe");
    box("cbCheckAttribute")->click();
    EXPECT_EQ(edit("ECheckName")->text(), QStringLiteral("CH_STUFE"));
    EXPECT_EQ(memo("ECheckMemo")->toPlainText(), QString::fromUtf8(text));
  }

  // The proposal for a name of the longest length is cut to that length, so OK takes it.
  useCatalogue(EveryCodeCatalog());
  openNew();
  edit("EName")->setText("LIEFERANTENNUMMER_DES_AUFTRAGES");
  box("cbCheckAttribute")->click();
  // The proposal is cut to 31 characters. CH_ plus the 31-character name would be 34, so only the
  // first 28 characters of the name remain.
  EXPECT_EQ(edit("ECheckName")->text(), QStringLiteral("CH_LIEFERANTENNUMMER_DES_AUFTRA"));
  messages.clear();
  ok();
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_TRUE(dialog->getAccepted());
  EXPECT_EQ(fresh->getCheckName(), QStringLiteral("CH_LIEFERANTENNUMMER_DES_AUFTRA"));
}

TEST_F(AttribDialog, OkRefusesInOrderAndKeepsEverything) {
  // MENGE is taken in the table for the cases that type it.
  column("MENGE");
  const struct {
    const char* what;
    void (*setup)(AttribDialog&);
    QList<Entry> boxes;
    int page;
    const char* focus;
  } cases[] = {
      {"bad name", [](AttribDialog& t) { t.edit("EName")->setText("9X"); }, {{"error", "Fehler", kNameRule}}, 0,
       "EName"},
      {"reserved word",
       [](AttribDialog& t) { t.edit("EName")->setText("SELECT"); },
       {{"error", "Fehler",
         "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\nSELECT"},
        {"error", "Fehler", kNameRule}},
       0, "EName"},
      {"long name",
       [](AttribDialog& t) { t.edit("EName")->setText("A234567890123456789012345678901X"); },
       {{"warning", "Prüfung der Namenslänge",
         "Der Attribut-Name darf maximal 31 Zeichen lang sein:\r\nOriginal  Name: A234567890123456789012345678901X"
         "\r\ngekürzter Name: A234567890123456789012345678901"}},
       0, nullptr},
      {"empty check name before a taken name",
       [](AttribDialog& t) {
         t.edit("EName")->setText("menge");
         t.box("cbCheckAttribute")->click();
         t.edit("ECheckName")->setText(" ");
       },
       {{"error", "Fehler", "Der Name der Check-Bedingung muss gesetzt werden"}}, 2, "ECheckName"},
      {"bad check name",
       [](AttribDialog& t) {
         t.box("cbCheckAttribute")->click();
         t.edit("ECheckName")->setText("1CH");
       },
       {{"error", "Fehler", "Der Name der Check-Bedingung muss mit einem Buchstaben beginnen"}}, 2, nullptr},
      {"long check name",
       [](AttribDialog& t) {
         t.box("cbCheckAttribute")->click();
         t.edit("ECheckName")->setText("C234567890123456789012345678901X");
       },
       {{"warning", "Prüfung der Namenslänge",
         "Der Check-Bedingungs-Name darf maximal 31 Zeichen lang sein:\r\nOriginal  Name: "
         "C234567890123456789012345678901X\r\ngekürzter Name: C234567890123456789012345678901"}},
       2, nullptr},
      {"taken name before an empty formula",
       [](AttribDialog& t) {
         t.edit("EName")->setText("menge");
         t.choose("COMPUTED BY");
       },
       {{"error", "Fehler", "Der Attribname ist schon vergeben!"}}, 0, "EName"},
      {"empty formula before an empty check",
       [](AttribDialog& t) {
         t.choose("COMPUTED BY");
         t.box("cbCheckAttribute")->click();
         t.memo("ECheckMemo")->setPlainText(" \n ");
       },
       {{"error", "Fehler", "Die Formel \"Computed by\" muss einen Ausdruck enthalten"}}, 0, "EFormel"},
      {"empty check before a bad default",
       [](AttribDialog& t) {
         t.box("cbCheckAttribute")->click();
         t.memo("ECheckMemo")->setPlainText(" ");
         t.choose("INTEGER");
         t.box("cbDefaultwertAn")->setChecked(true);
         t.edit("EDefaultValue")->setText("x");
       },
       {{"error", "Fehler", "Bitte Programmcode in das Checkfeld eintragen"}}, 2, "ECheckMemo"},
  };
  // Each case sets up its faults in the order OK checks them. Where two faults are present only
  // the first reports, and nothing reaches the column.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    openNew();
    // Each case starts on page 5, so the page a refusal turns to can be seen.
    dialog->findChild<PagedPanels*>()->setCurrentPage(5);
    c.setup(*this);
    // Read before OK, to show afterwards that a refusal leaves the typed name in place.
    const QString typed = edit("EName")->text();
    const QString typeBefore = fresh->getDataTypName();
    ok();
    // A reserved word gives its own box and then the name-rule box. A name longer than 31
    // characters only warns with the cut name, yet OK still stops.
    EXPECT_EQ(messages.entries(), c.boxes);
    EXPECT_FALSE(dialog->getAccepted());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(page(), c.page);
    if (c.focus) {
      EXPECT_EQ(dialog->focusWidget(), child<QWidget>(c.focus));
    }
    // A taken name is replaced by the column's own; every other entry stays.
    EXPECT_EQ(edit("EName")->text(), std::string(c.what).starts_with("taken") ? QStringLiteral("NEU") : typed);
    EXPECT_EQ(fresh->getName(), QStringLiteral("NEU"));
    EXPECT_EQ(fresh->getDataTypName(), typeBefore);
    EXPECT_FALSE(fresh->getCheck());
  }
}

TEST_F(AttribDialog, AColumnMayKeepItsOwnNameButNotTakeAnother) {
  CAttrib* menge = column("MENGE");
  CAttrib* preis = column("PREIS");
  const struct {
    CAttrib* attrib;
    bool isNew;
    const char* name;
    bool accepted;
  } cases[] = {
      {preis, false, "preis", true}, {preis, false, "menge", false}, {menge, false, "Menge", true},
      {nullptr, true, "menge", false},  // a copy must be renamed
      {nullptr, true, "anzahl", true},
  };
  // A stored column may keep its own name in any letter case, and a new column may take a free
  // name. Taking MENGE, held by another column, is refused with a box, also for a new column named
  // MENGE.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    fresh = std::make_unique<CAttrib>(catalogue.get(), QStringLiteral("MENGE"), &counter);
    open(c.attrib ? *c.attrib : *fresh, c.isNew);
    edit("EName")->setText(QString::fromLatin1(c.name));
    ok();
    EXPECT_EQ(dialog->getAccepted(), c.accepted);
    EXPECT_EQ(messages.entries().isEmpty(), c.accepted);
  }
  // The accepted renames change only letter case and are stored upper-cased, so the stored names
  // read as before.
  EXPECT_EQ(preis->getName(), QStringLiteral("PREIS"));
  EXPECT_EQ(menge->getName(), QStringLiteral("MENGE"));
}
