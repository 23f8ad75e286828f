/*
 * Tests the grid helpers: Excel column letters, three column-fitting rules that measure text
 * through a width callback, and the .xlsx writer. The written workbook is read back by unzipping
 * its members and matching their XML with regular expressions. The workbook tests skip when no
 * unzip executable is found. ExportToExcel is checked through a recording launcher and message
 * service.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "frame/ExcelExport.h"
#include "frame/GridFit.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/RecordingLauncher.h"
#include "support/TestEnvironment.h"

// Letters count from 1 with no zero digit, so 26 is Z, 27 is AA, 702 is ZZ and 703 is AAA; 0 gives
// an empty name.
TEST(GridColumns, ExcelLetters) {
  const std::pair<int, const char*> cases[] = {{1, "A"},   {5, "E"},   {26, "Z"},   {27, "AA"}, {52, "AZ"},
                                               {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {0, ""}};
  for (const auto& [n, name] : cases) EXPECT_EQ(ExcelColumnName(n), QString(name)) << n;
}

namespace {

// Text widths by cell, 10 pixels where nothing is set.
struct FakeWidths {
  QMap<std::pair<int, int>, int> w;
  int operator()(int c, int r) const { return w.value({c, r}, 10); }
};

}  // namespace

// Column 0 lies before the first fitted column and keeps 64. Columns 1 and 2 become their widest
// text plus 5, that is 65 and 85, and each then gets the same 50 more.
TEST(GridFitting, RangeRuleWithTheWorkedExample) {
  // Three columns, texts of 60 and 80 pixels in columns 1 and 2, grid 400 wide.
  FakeWidths f;
  f.w[{1, 0}] = 60;
  f.w[{2, 3}] = 80;
  f.w[{2, 14}] = 300;  // row 14 lies past the limit of 14 rows and is not measured
  std::vector<int> widths{64, 64, 64};
  FitColumnsRange(widths, 40, 400, 1, 14, f);
  EXPECT_EQ(widths, (std::vector<int>{64, 65 + 50, 85 + 50}));
}

TEST(GridFitting, AllColumnsRuleSpreadsOnlyRealRoom) {
  FakeWidths f;
  f.w[{0, 1}] = 45;
  f.w[{1, 0}] = 95;
  // The starting widths of 1 are replaced by the measured text plus 5, not added to.
  std::vector<int> widths{1, 1};
  FitAllColumns(widths, 3, 400, f);  // 50 + 100 = 150; (400 - 150 - 100) div 2 = 75
  EXPECT_EQ(widths, (std::vector<int>{125, 175}));

  std::vector<int> narrow{1, 1};
  FitAllColumns(narrow, 3, 150, f);  // texts as wide as the grid: nothing added
  EXPECT_EQ(narrow, (std::vector<int>{50, 100}));
  std::vector<int> tight{1, 1};
  FitAllColumns(tight, 3, 250, f);  // room of exactly 100: E = 0, nothing added
  EXPECT_EQ(tight, (std::vector<int>{50, 100}));
}

// With one fixed column, columns 0 and 1 keep their widths. Column 2 becomes 95 + 5, and column 3,
// whose cells measure the default 10, becomes 15.
TEST(GridFitting, PopupRuleStartsAfterTheFirstNonFixedColumn) {
  FakeWidths f;
  f.w[{2, 5}] = 95;
  std::vector<int> widths{30, 40, 50, 60};
  FitColumnsAfterFixed(widths, 6, 1, f);
  EXPECT_EQ(widths, (std::vector<int>{30, 40, 100, 15}));
}

TEST(GridFitting, DegenerateRangesChangeNothing) {
  FakeWidths f;
  std::vector<int> widths{30, 40};
  FitColumnsRange(widths, 5, 400, 7, 14, f);  // first column past the last
  EXPECT_EQ(widths, (std::vector<int>{30, 40}));
  std::vector<int> none;
  FitAllColumns(none, 5, 400, f);
  EXPECT_TRUE(none.empty());
}

namespace {

// The texts of a sheet by cell reference, read back out of the .xlsx with unzip.
struct Sheet {
  QMap<QString, QString> cells;
  QMap<QString, QString> styleOf;
  QString selection;
  QString styles;
};

// -p writes the member to standard output; a missing member or failed run leaves the result empty.
QByteArray Unzip(const QString& file, const QString& member) {
  QProcess p;
  p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
  p.waitForFinished();
  return p.readAllStandardOutput();
}

// Shared strings are kept in file order, so a cell's <v> index picks its text. The second
// alternative matches self-closing cells, so empty cells still get a style but no text.
Sheet ReadSheet(const QString& file) {
  Sheet s;
  QStringList shared;
  const QString strings = QString::fromUtf8(Unzip(file, "xl/sharedStrings.xml"));
  static const QRegularExpression si(QStringLiteral("<si><t[^>]*>([^<]*)</t></si>"));
  for (auto it = si.globalMatch(strings); it.hasNext();) shared.append(it.next().captured(1));
  const QString xml = QString::fromUtf8(Unzip(file, "xl/worksheets/sheet1.xml"));
  static const QRegularExpression cell(QStringLiteral("<c r=\"([A-Z]+[0-9]+)\"([^>]*)>(?:<v>([0-9]+)</v>)?</c>|<c r=\"([A-Z]+[0-9]+)\"([^>]*)/>"));
  for (auto it = cell.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    const QString ref = m.captured(1).isEmpty() ? m.captured(4) : m.captured(1);
    const QString attrs = m.captured(1).isEmpty() ? m.captured(5) : m.captured(2);
    static const QRegularExpression style(QStringLiteral("s=\"([0-9]+)\""));
    s.styleOf[ref] = style.match(attrs).captured(1);
    if (!m.captured(3).isEmpty()) s.cells[ref] = shared.value(m.captured(3).toInt());
  }
  static const QRegularExpression sel(QStringLiteral("<selection[^>]*activeCell=\"([A-Z0-9]+)\""));
  s.selection = sel.match(xml).captured(1);
  s.styles = QString::fromUtf8(Unzip(file, "xl/styles.xml"));
  return s;
}

}  // namespace

class Workbook : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without unzip, the workbook cannot be read back.
    if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip is needed to read the workbook";
  }
};

TEST_F(Workbook, HeaderBoldInRowOneAndDataBelow) {
  QList<QStringList> rows;
  QStringList header, first, second;
  // 27 columns reach AA, a second letter; B3 is left empty to show that empty cells get no text.
  for (int c = 1; c <= 27; ++c) {
    header.append(QStringLiteral("Spalte %1").arg(c));
    first.append(c == 27 ? QStringLiteral("Größe") : QStringLiteral("a%1").arg(c));
    second.append(c == 2 ? QString() : QStringLiteral("b%1").arg(c));
  }
  rows << header << first << second;
  const QString file = TestEnvironment::Root() + "tmp/grid.xlsx";
  WriteWorkbook(file, rows);
  const Sheet s = ReadSheet(file);
  EXPECT_EQ(s.cells.value("A1"), "Spalte 1");
  EXPECT_EQ(s.cells.value("AA1"), "Spalte 27");
  EXPECT_EQ(s.cells.value("A2"), "a1");
  EXPECT_EQ(s.cells.value("AA2"), QStringLiteral("Größe"));
  EXPECT_EQ(s.cells.value("A3"), "b1");
  EXPECT_FALSE(s.cells.contains("B3"));
  EXPECT_EQ(s.cells.size(), 27 * 3 - 1);
  EXPECT_EQ(s.selection, "A2");
  // Every header cell carries the bold 12-point format, the data cells the default one.
  const QString headerStyle = s.styleOf.value("A1");
  EXPECT_FALSE(headerStyle.isEmpty());
  EXPECT_EQ(s.styleOf.value("AA1"), headerStyle);
  EXPECT_TRUE(s.styleOf.value("A2").isEmpty());
  EXPECT_TRUE(s.styles.contains("<b/><sz val=\"12\"/>")) << s.styles.toStdString();
}

// The empty header cell B1 has no text entry, yet it shares A1's style.
TEST_F(Workbook, HeaderOnlyGridWritesRowOne) {
  const QString file = TestEnvironment::Root() + "tmp/header.xlsx";
  WriteWorkbook(file, {{"Name", "", "Typ"}});
  const Sheet s = ReadSheet(file);
  EXPECT_EQ(s.cells.keys(), QStringList({"A1", "C1"}));
  EXPECT_EQ(s.styleOf.value("B1"), s.styleOf.value("A1"));  // the empty header cell is bold too
  EXPECT_EQ(s.selection, "A2");
}

// The file is opened once through the launcher. When no program is associated, the export returns
// an empty path and shows one warning. Writing into a missing folder throws IOError.
TEST(ExcelExport, OpensTheWorkbookOrSaysItCannot) {
  RecordingMessageService messages;
  RecordingLauncher launcher;
  const QString file = ExportToExcel({{"H"}, {"x"}});
  ASSERT_EQ(launcher.calls.size(), 1);
  EXPECT_EQ(launcher.calls.at(0).file, file);
  EXPECT_TRUE(file.endsWith(".xlsx"));
  EXPECT_GT(QFileInfo(file).size(), 0);
  EXPECT_TRUE(messages.entries().isEmpty());

  launcher.code = launch::kNoAssociation;
  EXPECT_TRUE(ExportToExcel({{"H"}}).isEmpty());
  EXPECT_EQ(messages.entries(), (QList<RecordingMessageService::Entry>{{"warning", "Error", "Can't start Excel"}}));
  EXPECT_THROW(WriteWorkbook(TestEnvironment::Root() + "no/such/folder/x.xlsx", {{"H"}}), IOError);
}
