/*
 * Tests the model settings dialog. Each test writes a catalogue block into the fixture's model
 * with Catalogue::into, calls open so that Prepare fills the widgets from that model, then reads
 * the widgets by object name. A test may change its Catalogue and call open again, so the same
 * dialog is refilled with the new values. The cases cover how each field is shown, the bits of the
 * sequence option, lengths outside the spin limits, empty lists, and that closing with either
 * button leaves the stored catalogue unchanged.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "frame/ui/TOroGrid.h"
#include "logical/dialogs/TFL_ModellEinst.h"
#include "logical/model/L_Modell.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "support/ByteBuilder.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"

namespace {

// The catalogue fields the dialog shows, as a catalogue block of the model file.
struct Catalogue {
  QString name = QStringLiteral("Interbase-DBF");
  QString remark = QStringLiteral("Bemerkung");
  bool generator = true;
  std::int32_t sequenz = 0;
  bool domains = true;
  bool identity = true, autoIncrement = false, numericAuto = true;
  std::int32_t maxLength = 31;
  // The type code -1 has no general type, so the grid shows it as "unbekannt: -1".
  QList<TDataTyp> types{{"INTEGER", T_INT}, {"VARCHAR", T_VSTRING}, {"SONDER", -1}, {"MEMO", T_MEMO}};
  // The order matches the eight edit fields of the first test; entry 6 goes to ETerminator, whose
  // CR LF pairs the dialog shows as "#13#10".
  QStringList strings{"'", "[", "]", "/*", "*/", "--", "\r\nGO\r\n", ";"};
  bool blank = true;
  QStringList reserved{"SELECT", "FROM"};

  void into(L::CModell& model) const {
    ByteBuilder b;
    // The fields are written in the order LoadFromFile reads them, so that the model holds exactly
    // these values.
    b.i32(5).str(name).str(remark).b(generator).i32(sequenz).b(domains).b(identity).b(autoIncrement).b(numericAuto);
    b.i32(maxLength).i32(0).i32(0).i32(static_cast<std::int32_t>(types.size()));
    // Each type is written as its name then its code, after the count written above.
    for (const TDataTyp& t : types) b.str(t.Name).i32(t.Typ);
    for (const QString& s : strings) b.str(s);
    b.b(blank).i32(static_cast<std::int32_t>(reserved.size()));
    for (const QString& w : reserved) b.str(w);
    // The bytes go through the catalogue's own loader rather than setters, so the dialog sees what
    // a model file would give it.
    BinReader reader(b.bytes());
    model.getDataBase_TypListe()->LoadFromFile(reader);
  }
};

struct ModelDialog : ::testing::Test {
  RecordingMessageService messages;
  CCounter counter;
  // counter is declared before model, so it already exists when model is constructed with its
  // address.
  L::CModell model{nullptr, &counter};
  TFL_ModellEinst dialog;

  void open(const Catalogue& c) {
    // The catalogue must be loaded before Prepare, because Prepare copies the model's values into
    // the widgets.
    c.into(model);
    dialog.Prepare(model);
    dialog.show();
  }
  QString text(const char* name) { return Child<QLineEdit>(dialog, name)->text(); }
  bool checked(const char* name) { return Child<QAbstractButton>(dialog, name)->isChecked(); }
};

}  // namespace

TEST_F(ModelDialog, ShowsEveryFieldOfTheCatalogue) {
  Catalogue c;
  open(c);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Anzeigen des Datenbank-Modells"));
  EXPECT_EQ(dialog.findChild<PagedPanels*>()->currentPage(), 0);
  EXPECT_EQ(text("ETargetDBS"), QStringLiteral("Interbase-DBF"));
  EXPECT_EQ(text("EComment"), QStringLiteral("Bemerkung"));
  EXPECT_EQ(Child<SpinEdit>(dialog, "EMaxChar")->Value(), 31);
  const char* edits[] = {"EQuote", "EBracketbegin", "EBracketend", "EBlockcommentbegin", "EBlockcommentend",
                         "ELinecomment", "ETerminator", "EBlockterminator"};
  const char* shown[] = {"'", "[", "]", "/*", "*/", "--", "#13#10GO#13#10", ";"};
  // The field name is streamed into the message, so a failure says which edit was wrong.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(text(edits[i]), QString::fromUtf8(shown[i])) << edits[i];
  EXPECT_TRUE(checked("cbBlankEnabled"));
  EXPECT_TRUE(checked("RDomainsErlaubt"));
  EXPECT_TRUE(checked("RKeineGeneratoren"));  // the button captioned "Generatoren werden unterstützt"
  EXPECT_EQ(Child<QRadioButton>(dialog, "RKeineGeneratoren")->text(), QStringLiteral("Generatoren werden unterstützt"));
  EXPECT_TRUE(checked("cbIntegerAutoNumberIdentity"));
  EXPECT_FALSE(checked("cbIntegerAutoNumberAutoIncrement"));
  EXPECT_TRUE(checked("cbNumericAutoNumber"));

  auto* grid = Child<TOroGrid>(dialog, "GridAttrib");
  // Five rows are a header row plus the four types.
  ASSERT_EQ(grid->RowCount(), 5);
  ASSERT_EQ(grid->ColCount(), 3);
  const char* rows[][3] = {{"Nr", "DBS-Datentyp", "Allgemeiner Datentyp"},
                           {"1", "INTEGER", "Integer"},
                           {"2", "VARCHAR", "Variable String"},
                           {"3", "SONDER", "unbekannt: -1"},
                           {"4", "MEMO", "Memo"}};
  for (int r = 0; r < 5; ++r)
    for (int col = 0; col < 3; ++col) EXPECT_EQ(grid->Cells(col, r), QString::fromUtf8(rows[r][col]));
  EXPECT_EQ(grid->ColWidths(0), 40);
  EXPECT_EQ(Child<QPlainTextEdit>(dialog, "MemoReservedWords")->toPlainText(), QStringLiteral("SELECT\nFROM"));

  // The second open reuses the same dialog, so Prepare must reset every field it set before.
  c.domains = c.generator = c.blank = false;
  c.strings[6] = QStringLiteral(";");
  open(c);
  EXPECT_TRUE(checked("RKeineDomains"));
  // With generator false, the button named RGeneratorenErlaubt is the checked one, the reverse of
  // RKeineGeneratoren above.
  EXPECT_TRUE(checked("RGeneratorenErlaubt"));
  EXPECT_FALSE(checked("cbBlankEnabled"));
  EXPECT_EQ(text("ETerminator"), QStringLiteral(";"));
}

// Any nonzero option marks sequences supported, and box i follows bit i+1. For example, 20 = 4 +
// 16 sets bits 2 and 4, which ticks cbStartWith and cbMax. The value 1 sets only bit 0, which has
// no box.
TEST_F(ModelDialog, SequenceOptionShowsSupportAndOneBoxPerBit) {
  const char* boxes[] = {"cbIncrementBy", "cbStartWith", "cbMin", "cbMax", "cbCycle", "cbCache", "cbOrder"};
  const struct {
    std::int32_t option;
    bool supported;
    bool on[7];
  } cases[] = {
      {255, true, {true, true, true, true, true, true, true}},
      {20, true, {false, true, false, true, false, false, false}},
      {1, true, {false, false, false, false, false, false, false}},
      {0, false, {false, false, false, false, false, false, false}},
  };
  Catalogue c;
  for (const auto& k : cases) {
    c.sequenz = k.option;
    open(c);
    EXPECT_EQ(checked("RSequenzenErlaubt"), k.supported) << k.option;
    EXPECT_EQ(checked("RKeineSequenzen"), !k.supported) << k.option;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(checked(boxes[i]), k.on[i]) << k.option << boxes[i];
  }
  EXPECT_EQ(Child<QCheckBox>(dialog, "cbIncrementBy")->text(), QStringLiteral("Schrittweite setzen erlaubt"));
  EXPECT_EQ(Child<QCheckBox>(dialog, "cbCycle")->text(), QStringLiteral("Option Cyklus vorhanden"));
}

TEST_F(ModelDialog, EmptyCatalogueAndLengthsOutsideTheSpinLimits) {
  Catalogue c;
  c.types.clear();
  c.reserved.clear();
  // The stored length is clamped to the spin range: 3 shows as 5, 2000 shows as 1000, and 128
  // stays as it is.
  for (auto [stored, shown] : {std::pair{3, 5}, {2000, 1000}, {128, 128}}) {
    c.maxLength = stored;
    open(c);
    EXPECT_EQ(Child<SpinEdit>(dialog, "EMaxChar")->Value(), shown);
  }
  // With no types, only the header row is left.
  EXPECT_EQ(Child<TOroGrid>(dialog, "GridAttrib")->RowCount(), 1);
  EXPECT_EQ(Child<QPlainTextEdit>(dialog, "MemoReservedWords")->toPlainText(), QString());
}

TEST_F(ModelDialog, ChangesAreDroppedWhicheverButtonCloses) {
  Catalogue c;
  c.sequenz = 20;
  for (const char* button : {"BnOk", "BnEsc"}) {
    open(c);
    BinWriter before;
    // The catalogue is saved before the edits, so that a byte-for-byte comparison shows whether
    // closing wrote anything back.
    model.getDataBase_TypListe()->SaveToFile(before);
    Child<QLineEdit>(dialog, "ETargetDBS")->setText(QStringLiteral("ANDERS"));
    Child<QLineEdit>(dialog, "ETerminator")->setText(QStringLiteral("GO"));
    Child<QCheckBox>(dialog, "cbOrder")->setChecked(true);
    Child<QRadioButton>(dialog, "RKeineDomains")->setChecked(true);
    Child<SpinEdit>(dialog, "EMaxChar")->setValue(99);
    QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    BinWriter after;
    model.getDataBase_TypListe()->SaveToFile(after);
    EXPECT_EQ(after.data(), before.data()) << button;
    // Preparing again shows the stored values, not the typed ones, so the widget edits did not
    // reach the model.
    dialog.Prepare(model);
    EXPECT_EQ(text("ETargetDBS"), QStringLiteral("Interbase-DBF"));
    EXPECT_FALSE(checked("cbOrder"));
  }
  // Neither button raised a message during either close.
  EXPECT_TRUE(messages.entries().isEmpty());
}
