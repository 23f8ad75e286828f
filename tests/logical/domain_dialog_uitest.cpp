/*
 * Drives the domain dialog through its child widgets, found by object name, and checks what it
 * shows, what OK writes into the domain and into the project's modified flag, and what refusals
 * report to the recording message service. Each test gets a fixture with a four-type catalogue, a
 * domain named Domain_1 over it, and a project. open() clears the modified flag, hands all three
 * to Prepare and shows the dialog. So each test must call open() before it reads the dialog's
 * state or clicks its buttons, and every flag check starts from false.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "frame/Records.h"
#include "logical/dialogs/TFL_DomainEinst.h"
#include "logical/model/L_CDomain.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"

namespace {

using Entry = RecordingMessageService::Entry;

struct DomainDialog : ::testing::Test {
  RecordingMessageService messages;
  CCounter counter;
  // Declared before domain on purpose: members are built in declaration order, and domain's
  // initializer takes catalogue.get(). The "SELECT" entry is what makes the name SELECT refused in
  // the refusal test.
  std::unique_ptr<L::CDataBase_TypListe> catalogue =
      MakeCatalog({{"VARCHAR", T_VSTRING}, {"CHAR", T_STRING}, {"NUMERIC", T_NUMERIC}, {"INTEGER", T_INT}}, 0,
                  {"SELECT"});
  L::CDomain domain{catalogue.get(), QStringLiteral("Domain_1"), &counter};
  L::CProject project;
  TFL_DomainEinst dialog;

  // Clearing the flag first means isModified() afterwards reports only what OK did.
  void open() {
    project.setModified(false);
    dialog.Prepare(*catalogue, domain, project);
    dialog.show();
  }
  QLineEdit* edit(const char* name) { return Child<QLineEdit>(dialog, name); }
  QPlainTextEdit* memo(const char* name) { return Child<QPlainTextEdit>(dialog, name); }
  void ok() { QTest::mouseClick(Child<QPushButton>(dialog, "BnOk"), Qt::LeftButton); }
};

}  // namespace

TEST_F(DomainDialog, ANewDomainShowsItsNameTheFirstTypeAndNoDefinition) {
  // Before Prepare the name edit holds its own default.
  EXPECT_EQ(edit("EName")->text(), QStringLiteral("GEN_"));
  domain.setBeschreibung(QStringLiteral("eins\r\nzwei"));
  open();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bearbeiten der Domain"));
  EXPECT_EQ(edit("EName")->text(), QStringLiteral("DOMAIN_1"));  // the edit shows upper case
  auto* types = Child<QComboBox>(dialog, "cbDataTypen");
  ASSERT_EQ(types->count(), 4);
  // The combo starts on entry 0, VARCHAR, though domain_test shows a new domain picking CHAR
  // (index 1 here).
  EXPECT_EQ(types->currentIndex(), 0);
  EXPECT_EQ(types->itemText(2), QStringLiteral("NUMERIC"));
  EXPECT_EQ(edit("EDatenDef")->text(), QString());
  EXPECT_TRUE(edit("EDatenDef")->isReadOnly());
  // The stored CRLF comes back as a plain line break in the memo.
  EXPECT_EQ(memo("MBeschreibung")->toPlainText(), QStringLiteral("eins\nzwei"));
  EXPECT_FALSE(Child<QPushButton>(dialog, "Button1")->isVisible());
  EXPECT_FALSE(edit("ECheckName")->isEnabled());
  EXPECT_FALSE(memo("ECheckMemo")->isEnabled());
}

// Trace: total 10 on VARCHAR gives "VARCHAR(10)"; NUMERIC keeps the 10; decimals 2 add ",2";
// INTEGER drops both numbers.
TEST_F(DomainDialog, TypeAndNumbersComposeTheDataDefinition) {
  open();
  auto* types = Child<QComboBox>(dialog, "cbDataTypen");
  auto* total = Child<SpinEdit>(dialog, "sped_Gesamt_kommastellen");
  auto* decimals = Child<SpinEdit>(dialog, "sped_Nachkomma");
  total->setValue(10);
  EXPECT_EQ(edit("EDatenDef")->text(), QStringLiteral("VARCHAR(10)"));
  types->setCurrentIndex(2);
  EXPECT_EQ(edit("EDatenDef")->text(), QStringLiteral("NUMERIC(10)"));
  decimals->setValue(2);
  EXPECT_EQ(edit("EDatenDef")->text(), QStringLiteral("NUMERIC(10,2)"));
  types->setCurrentIndex(3);
  EXPECT_EQ(edit("EDatenDef")->text(), QStringLiteral("INTEGER"));
}

// The first tick fills the empty name and memo with defaults. Unticking only disables the fields.
// The second tick leaves the typed name in place and shows it upper-cased, rather than "CH_".
TEST_F(DomainDialog, CheckBoxFillsEmptyFieldsAndKeepsTheirTextsWhenUnchecked) {
  open();
  auto* check = Child<QCheckBox>(dialog, "cbCheckAttribute");
  check->click();
  EXPECT_TRUE(edit("ECheckName")->isEnabled());
  EXPECT_EQ(edit("ECheckName")->text(), QStringLiteral("CH_"));
  EXPECT_EQ(memo("ECheckMemo")->toPlainText(), QStringLiteral("Check (\n  VALUE >0\n)"));
  edit("ECheckName")->setText(QStringLiteral("ch_eigen"));
  check->click();
  EXPECT_FALSE(edit("ECheckName")->isEnabled());
  EXPECT_FALSE(memo("ECheckMemo")->isEnabled());
  check->click();
  EXPECT_EQ(edit("ECheckName")->text(), QStringLiteral("CH_EIGEN"));
}

// The combo is moved to index 2, yet the domain's type index stays as before, so OK writes no
// type. "Währung" shows that an umlaut is spelled out as AE before upper-casing.
TEST_F(DomainDialog, OkStoresTheValidNameAndTextsOnlyAndMarksTheProject) {
  const std::int32_t typeIndex = domain.getDataTypIndex();
  // Blanks at the ends are dropped, not turned into "_".
  for (const auto& [typed, stored] :
       {std::pair<const char*, const char*>{"Währung", "WAEHRUNG"}, {" kunde ", "KUNDE"}}) {
    SCOPED_TRACE(typed);
    open();
    edit("EName")->setText(QString::fromUtf8(typed));
    Child<QComboBox>(dialog, "cbDataTypen")->setCurrentIndex(2);
    memo("MemoToDo")->setPlainText(QStringLiteral("a\nb"));
    ok();
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_TRUE(dialog.getAccepted());
    EXPECT_EQ(domain.getName(), QString::fromUtf8(stored));
    // The memo's line break is stored as CRLF.
    EXPECT_EQ(domain.getToDo(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(domain.getDataTypIndex(), typeIndex);
    EXPECT_TRUE(project.isModified());
  }
}

TEST_F(DomainDialog, RefusalsKeepTheDialogTheDomainAndTheProject) {
  const QString rule = QStringLiteral(
      "Bitte eine gültigen Bezeichnung eingeben.\r\nDer Name muss mit einem Buchstaben anfangen und darf nur "
      "folgende Zeichen enthalten:\r\nA..Z, 0..9, _");
  const struct {
    const char* name;
    QList<Entry> boxes;
  } cases[] = {
      {"   ", {{"error", "Fehler", "Der Name der Domäne muss gesetzt werden"}}},
      {"9X", {{"error", "Fehler", rule}}},
      {"SELECT",
       {{"error", "Fehler",
         "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\nSELECT"},
        {"error", "Fehler", rule}}},
      {"D234567890123456789012345678901X",
       {{"warning", "Prüfung der Namenslänge",
         "Der Domäne-Name darf maximal 31 Zeichen lang sein:\r\nOriginal  Name: D234567890123456789012345678901X"
         "\r\ngekürzter Name: D234567890123456789012345678901"}}},
  };
  for (const auto& c : cases) {
    messages.clear();
    open();
    // Starting on page 3 lets the check below see an error switch the pages back to 0.
    dialog.findChild<PagedPanels*>()->setCurrentPage(3);
    edit("EName")->setText(QString::fromUtf8(c.name));
    ok();
    EXPECT_EQ(messages.entries(), c.boxes) << c.name;
    EXPECT_FALSE(dialog.getAccepted());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edit("EName")->text(), QString::fromUtf8(c.name));
    EXPECT_EQ(domain.getName(), QStringLiteral("Domain_1"));
    EXPECT_FALSE(project.isModified());
    // Only a lone error moves page and focus. The SELECT case yields two boxes and the
    // 32-character name only a warning, so neither is checked here. The warning also leaves the
    // dialog open and the name untouched.
    if (c.boxes.size() == 1 && c.boxes[0].kind == "error") {
      EXPECT_EQ(dialog.findChild<PagedPanels*>()->currentPage(), 0);
      EXPECT_EQ(dialog.focusWidget(), edit("EName"));
    }
  }
}

TEST_F(DomainDialog, CancelChangesNothing) {
  open();
  edit("EName")->setText(QStringLiteral("ANDERS"));
  // BnEsc closes without OK.
  QTest::mouseClick(Child<QPushButton>(dialog, "BnEsc"), Qt::LeftButton);
  EXPECT_FALSE(dialog.getAccepted());
  EXPECT_EQ(domain.getName(), QStringLiteral("Domain_1"));
  EXPECT_FALSE(project.isModified());
}
