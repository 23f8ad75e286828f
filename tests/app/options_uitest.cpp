/*
 * Drives the options dialog, the folder chooser, the diagram settings and the tree settings
 * dialogs through their named child widgets. It checks what each dialog leaves in the globals
 * DBSDir and DefDir, in the values read back with ReadRegString, and in the recording message
 * service, which stands in for message boxes and answers input prompts. Tests that change DBSDir
 * hold a ScopedFolders for their whole length. Callbacks such as chooseFolder, chooseColor and
 * chooseFont are replaced by lambdas, so a test can record what the dialog hands to the picker and
 * decide what comes back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "frame/Helpers.h"
#include "frame/Records.h"
#include "frame/ui/TFDiagrammEinst.h"
#include "app/ui/TFOptionen.h"
#include "frame/ui/TFTreeEinst.h"
#include "app/ui/TFVerz.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/ChoiceDialogs.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "support/DialogChildren.h"
#include "support/ScopedFolders.h"
#include "support/TestEnvironment.h"

namespace {

using Entry = RecordingMessageService::Entry;

// Deletes anything at the path under the test root and returns the path without creating it, so
// the test starts with the folder missing. A name given with a trailing slash, such as "verz/",
// keeps it, so callers can append sub-names directly.
QString Fresh(const QString& name) {
  const QString dir = TestEnvironment::Root() + "options/" + name;
  QDir(dir).removeRecursively();
  return dir;
}

}  // namespace

TEST(Options, OkCreatesAndStoresTheDataFolderWithItsSlash) {
  RecordingMessageService messages;
  ScopedFolders folders;
  TFOptionen dialog;
  // Prepare with false keeps the path-missing label hidden, unlike Prepare with true in the next
  // test.
  dialog.Prepare(false);
  EXPECT_FALSE(Child<QLabel>(dialog, "LPathNoExists")->isVisibleTo(&dialog));
  EXPECT_EQ(Child<QLineEdit>(dialog, "E_Datapath")->text(), DBSDir);
  EXPECT_EQ(Child<QLineEdit>(dialog, "E_Programmpfad")->text(), ProgDir);
  EXPECT_TRUE(Child<QLineEdit>(dialog, "E_Defpath")->isReadOnly());
  dialog.show();

  const QString data = Fresh("daten/neu");  // missing: created with its parents
  Child<QLineEdit>(dialog, "E_Datapath")->setText(data);
  Click(dialog, "BnOkay");
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_TRUE(QDir(data).exists());
  // The stored folder gets a trailing slash: the edit holds .../options/daten/neu, and both DBSDir
  // and DataPath become .../options/daten/neu/.
  EXPECT_EQ(DBSDir, data + "/");
  EXPECT_EQ(ReadRegString(kRegKey, "DataPath", ""), data + "/");
  // DefPath is written as well, holding the current DefDir, since its field is read-only.
  EXPECT_EQ(ReadRegString(kRegKey, "DefPath", ""), DefDir);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(Options, AFolderThatCannotBeMadeKeepsTheDialogOpenAndChangesNothing) {
  RecordingMessageService messages;
  ScopedFolders folders;
  // The stored DataPath and the current DBSDir are fixed beforehand, so the later checks show that
  // a failed OK leaves both as they were.
  WriteRegString(kRegKey, "DataPath", "/vorher/");
  const QString before = DBSDir;
  TFOptionen dialog;
  dialog.Prepare(true);
  EXPECT_TRUE(Child<QLabel>(dialog, "LPathNoExists")->isVisibleTo(&dialog));
  dialog.show();
  // New folders cannot be made under /proc, so creating this path fails and OK must refuse.
  Child<QLineEdit>(dialog, "E_Datapath")->setText("/proc/quandrel/daten");
  Click(dialog, "BnOkay");
  EXPECT_EQ(messages.entries(),
            QList<Entry>({{"warning", "Hinweis", "Das eingegebene Daten-Verzeichnis konnte nicht angelegt werden"}}));
  EXPECT_EQ(DBSDir, before);
  EXPECT_EQ(ReadRegString(kRegKey, "DataPath", ""), "/vorher/");
  // After the warning the dialog stays shown; only Cancel closes it, and then with Rejected.
  EXPECT_TRUE(dialog.isVisible());
  Click(dialog, "BnAbbruch");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(DBSDir, before);
}

TEST(Options, TheFolderChooserFillsOnlyTheEdit) {
  ScopedFolders folders;
  const QString before = DBSDir;
  TFOptionen dialog;
  QStringList starts;
  QString answer = "/gewaehlt/ordner";
  // The lambda records the start folder it is given and returns answer; once answer is cleared it
  // returns an empty string.
  dialog.chooseFolder = [&](QWidget*, const QString& start) {
    starts.append(start);
    return answer;
  };
  Click(dialog, "BnDBSOeffnen");
  EXPECT_EQ(starts, QStringList({DBSDir}));
  EXPECT_EQ(Child<QLineEdit>(dialog, "E_Datapath")->text(), "/gewaehlt/ordner");
  answer.clear();
  Click(dialog, "BnDBSOeffnen");
  // The second pick starts at the edit's current text, not at DBSDir, and an empty answer leaves
  // the edit unchanged.
  EXPECT_EQ(starts.last(), "/gewaehlt/ordner");
  EXPECT_EQ(Child<QLineEdit>(dialog, "E_Datapath")->text(), "/gewaehlt/ordner");
  // Choosing a folder only fills the edit; DBSDir is left alone.
  EXPECT_EQ(DBSDir, before);
}

TEST(FolderChooser, StartsAtTheDeepestExistingFolderAndReturnsWhatIsTyped) {
  const QString root = Fresh("verz/");
  QDir().mkpath(root + "daten");
  TFVerz chooser;
  const QString start = root + "daten/projekte/neu";
  // Of the path root + daten/projekte/neu only root + daten exists, so the tree opens there while
  // the edit shows the full path.
  chooser.Prepare(start, true);
  EXPECT_EQ(chooser.currentFolder(), root + "daten");
  EXPECT_EQ(Child<QLineEdit>(chooser, "EVerz")->text(), start);  // as given: Linux names keep their case
  chooser.show();
  Click(chooser, "BnOkay");
  // After OK, GetPath gives the edit's text, not the folder the tree shows.
  EXPECT_EQ(chooser.GetPath(), start);

  TFVerz empty;
  // With an empty start and Cancel, both the edit and GetPath stay empty.
  empty.Prepare(QString(), false);
  EXPECT_TRUE(Child<QLineEdit>(empty, "EVerz")->text().isEmpty());
  empty.show();
  Click(empty, "BnAbbruch");
  EXPECT_TRUE(empty.GetPath().isEmpty());
}

// The tree is read in the background; the folder the chooser starts at must stay selected and in
// view once its many siblings, sorted before it, have arrived.
TEST(FolderChooser, ShowsAndSelectsTheStartFolder) {
  const QString root = Fresh("viele/");
  // Sixty folders a00 to a59 sort before zz, so zz comes at row 60, far below the first rows.
  for (int i = 0; i < 60; ++i) QDir().mkpath(root + QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')));
  QDir().mkpath(root + "zz");
  TFVerz chooser;
  chooser.Prepare(root + "zz", true);
  chooser.show();
  auto* tree = Child<QTreeView>(chooser, "VerzBox");
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  ASSERT_NE(model, nullptr);
  // Waits for the folder's entries, not for time passing.
  QTRY_VERIFY_WITH_TIMEOUT(model->index(root + "zz").row() == 60 && model->rowCount(model->index(QDir::cleanPath(root))) == 61,
                           30000);
  // Further event rounds let queued view updates run after the rows arrive and before the
  // selection and scroll position are read.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();

  const QModelIndex current = tree->currentIndex();
  EXPECT_EQ(model->filePath(current), root + "zz");
  EXPECT_TRUE(tree->selectionModel()->isSelected(current));
  const QRect shown = tree->visualRect(current);
  // The start folder's row must lie wholly inside the viewport; on failure the message gives its y
  // and the viewport height.
  EXPECT_TRUE(tree->viewport()->rect().contains(shown)) << shown.y() << " of " << tree->viewport()->height();
}

TEST(FolderChooser, NewFolder) {
  RecordingMessageService messages;
  const QString root = Fresh("neu/");
  QDir().mkpath(root + "eltern");
  TFVerz chooser;
  chooser.Prepare(root + "eltern", true);
  chooser.show();
  QLineEdit* edit = Child<QLineEdit>(chooser, "EVerz");

  // answerText sets the name that the next input prompt returns in place of a typed answer.
  messages.answerText("kind");
  Click(chooser, "BnNeuerOrdner");
  EXPECT_TRUE(QDir(root + "eltern/kind").exists());
  // The new folder is made inside the folder named in the edit, and its full path becomes the
  // edit's text.
  EXPECT_EQ(edit->text(), root + "eltern/kind");
  EXPECT_EQ(messages.entries().at(0), (Entry{"input", "Neuer Ordner", "Name"}));

  edit->setText(root + "eltern");
  messages.answerText("kind");  // exists already: just chosen
  Click(chooser, "BnNeuerOrdner");
  EXPECT_EQ(edit->text(), root + "eltern/kind");

  // root + fehlt does not exist, so making fehlt/x fails: an error naming the full path is shown
  // and the edit keeps its text.
  edit->setText(root + "fehlt");
  messages.answerText("x");
  Click(chooser, "BnNeuerOrdner");
  EXPECT_EQ(messages.entries().last(),
            (Entry{"error", "Fehler", "Fehler beim Anlegen des Verzeichnisses!\r\n" + root + "fehlt/x"}));
  EXPECT_EQ(edit->text(), root + "fehlt");

  const qsizetype before = messages.entries().size();
  Click(chooser, "BnNeuerOrdner");  // no name given: nothing
  // No answer is set, so the prompt returns nothing, and the prompt is the only new entry.
  EXPECT_EQ(messages.entries().size(), before + 1);
  EXPECT_EQ(edit->text(), root + "fehlt");
}

// Width is held to 3000 to 5000 and height to 2000 to 5000: 6000 by 1000 becomes 5000 by 2000,
// 2000 by 8000 becomes 3000 by 5000, and 4000 by 3000 stays as it is.
TEST(DiagramSettings, LimitsOfWidthAndHeight) {
  const struct {
    int width, height, shownWidth, shownHeight;
  } cases[] = {{6000, 1000, 5000, 2000}, {2000, 8000, 3000, 5000}, {4000, 3000, 4000, 3000}};
  for (const auto& c : cases) {
    TFDiagrammEinst dialog;
    dialog.Prepare(0x123456, c.width, c.height);
    dialog.show();
    EXPECT_EQ(Child<SpinEdit>(dialog, "spedWidth")->text(), QString::number(c.shownWidth));
    Click(dialog, "BnOk");
    EXPECT_TRUE(dialog.getAccepted());
    EXPECT_EQ(dialog.getWidth(), c.shownWidth) << c.width;
    EXPECT_EQ(dialog.getHeight(), c.shownHeight) << c.height;
    // The colour given to Prepare comes back unchanged after OK.
    EXPECT_EQ(dialog.getColor(), 0x123456u);
  }
}

TEST(DiagramSettings, EmptiedFieldsGiveTheLowerLimitsAndCancelGivesNothing) {
  TFDiagrammEinst dialog;
  dialog.Prepare(clr::White, 4000, 4000);
  dialog.show();
  Child<SpinEdit>(dialog, "spedWidth")->findChild<QLineEdit*>()->clear();
  Child<SpinEdit>(dialog, "spedHeight")->findChild<QLineEdit*>()->clear();
  Click(dialog, "BnOk");
  // Cleared spin fields read back as their lower limits, 3000 wide and 2000 high.
  EXPECT_EQ(dialog.getWidth(), 3000);
  EXPECT_EQ(dialog.getHeight(), 2000);

  TFDiagrammEinst cancelled;
  cancelled.chooseColor = [](QWidget*, TColor& c) {
    c = clr::Red;
    return true;
  };
  cancelled.Prepare(clr::White, 4000, 4000);
  cancelled.show();
  Click(cancelled, "BnGrundfarbe");
  // The picked colour is reported at once, before OK or Cancel; Cancel then only marks the dialog
  // as not accepted.
  EXPECT_EQ(cancelled.getColor(), clr::Red);
  Click(cancelled, "BnEsc");
  EXPECT_FALSE(cancelled.getAccepted());
}

namespace {

// Holds the six values getValues fills, so a whole result is compared in one check with the
// defaulted operator==.
struct TreeValues {
  QString name;
  int size = 0;
  TColor color = 0;
  int bold = 0, italic = 0;
  TColor back = 0;
  bool operator==(const TreeValues&) const = default;
};

TreeValues Values(const TFTreeEinst& d) {
  TreeValues v;
  d.getValues(v.name, v.size, v.color, v.bold, v.italic, v.back);
  return v;
}

}  // namespace

TEST(TreeSettings, FontFlagsTravelThroughTheFontChoice) {
  TFTreeEinst dialog;
  QList<FontChoice> presets;
  dialog.chooseFont = [&](QWidget*, FontChoice& c) {
    presets.append(c);
    return true;  // confirmed unchanged
  };
  // Bold is 1 and italic 0, so the font picker must receive bold set and italic not set, along
  // with the name and colour.
  dialog.Prepare("Times New Roman", 10, clr::Navy, 1, 0, clr::Yellow);
  dialog.show();
  Click(dialog, "BnAttribFont");
  ASSERT_EQ(presets.size(), 1);
  EXPECT_TRUE(presets.at(0).bold);
  EXPECT_FALSE(presets.at(0).italic);
  EXPECT_EQ(presets.at(0).name, "Times New Roman");
  EXPECT_EQ(presets.at(0).color, clr::Navy);
  Click(dialog, "BnOk");
  EXPECT_TRUE(dialog.getAccepted());
  EXPECT_EQ(Values(dialog), (TreeValues{"Times New Roman", 10, clr::Navy, 1, 0, clr::Yellow}));

  TFTreeEinst odd;  // a flag other than 0 or 1 shows as not set; a choice writes 0 or 1
  odd.chooseFont = dialog.chooseFont;
  odd.Prepare("Arial", 8, clr::Black, 2, 7, clr::White);
  EXPECT_FALSE(Child<QLabel>(odd, "LTreeFont")->font().bold());
  Click(odd, "BnAttribFont");
  // Bold stored as 2 reached the picker as not set, and the unchanged choice writes 0 for both
  // flags in place of 2 and 7.
  EXPECT_FALSE(presets.last().bold);
  EXPECT_EQ(Values(odd).bold, 0);
  EXPECT_EQ(Values(odd).italic, 0);
}

TEST(TreeSettings, DefaultFontThenOkOrCancel) {
  TFTreeEinst dialog;
  dialog.Prepare("Courier", 12, clr::Red, 1, 1, clr::Yellow);
  dialog.show();
  Click(dialog, "BnDefaultFont");
  Click(dialog, "BnOk");
  EXPECT_TRUE(dialog.getAccepted());
  // The default font is Arial 8 in black, neither bold nor italic, on white, and OK keeps these
  // values.
  EXPECT_EQ(Values(dialog), (TreeValues{"Arial", 8, clr::Black, 0, 0, clr::White}));

  TFTreeEinst cancelled;
  cancelled.Prepare("Courier", 12, clr::Red, 1, 1, clr::Yellow);
  cancelled.show();
  Click(cancelled, "BnDefaultFont");
  Click(cancelled, "BnEsc");
  EXPECT_FALSE(cancelled.getAccepted());
}

TEST(TreeSettings, PagesAndBackgroundColour) {
  TFTreeEinst dialog;
  dialog.chooseColor = [](QWidget*, TColor& c) {
    // The stub checks that it is handed the current background, yellow, and answers blue.
    EXPECT_EQ(c, clr::Yellow);
    c = clr::Blue;
    return true;
  };
  dialog.Prepare("Arial", 8, clr::Black, 0, 0, clr::Yellow);
  dialog.show();
  auto* notebook = Child<QStackedWidget>(dialog, "MainTab");
  EXPECT_EQ(notebook->currentIndex(), 0);
  // The first page starts shown with its panel pressed; clicking the second panel switches the
  // stacked page and releases the first.
  EXPECT_TRUE(Child<PagePanel>(dialog, "PanelBn1")->isPressed());
  QTest::mouseClick(Child<PagePanel>(dialog, "PanelBn2"), Qt::LeftButton);
  EXPECT_EQ(notebook->currentIndex(), 1);
  EXPECT_FALSE(Child<PagePanel>(dialog, "PanelBn1")->isPressed());
  Click(dialog, "BnEntityColor");
  Click(dialog, "BnOk");
  EXPECT_EQ(Values(dialog).back, clr::Blue);
}
