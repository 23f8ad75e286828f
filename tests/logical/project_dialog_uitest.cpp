/*
 * Tests TFL_ProjectEinst against an L::CProject: which stored values Prepare shows and how, which
 * fields OK writes back and within which limits, that cancelling writes nothing, the colour and
 * font choices, the notation preview and the layout of the dialog's eight panels. The chooseColor
 * and chooseFont members are replaced by lambdas that hand back fixed values, so each choice is
 * known to the test. The fixture fills the catalogue and then clears the modified flag, so a later
 * isModified() reports what the dialog did. Some tests call Prepare and BnOkClick directly on a
 * dialog that is never shown.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <deque>

#include "frame/NotationPreview.h"
#include "logical/dialogs/TFL_ProjectEinst.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SegmentPaintBox.h"
#include "platform/ui/SpinEdit.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"
#include "support/RecordingPane.h"

namespace {

struct ProjectDialog : ::testing::Test {
  RecordingMessageService messages;
  RecordingPane pane;
  L::CProject project{&pane};
  TFL_ProjectEinst dialog;

  ProjectDialog() {
    *project.getDataBase_TypListe() = *MakeFullCatalog();
    project.setModified(false);
  }
  void open() {
    dialog.Prepare(project);
    dialog.show();
  }
  QLineEdit* edit(const char* name) { return Child<QLineEdit>(dialog, name); }
  SpinEdit* spin(const char* name) { return Child<SpinEdit>(dialog, name); }
  void click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(dialog, name), Qt::LeftButton); }
};

}  // namespace

TEST_F(ProjectDialog, OkWritesEveryFieldBackWithTheFieldsLimits) {
  project.setProjektName("Alt");
  project.setConstraint_Name_PK("PK_%TAB_NAME%");
  project.setDiagrammHeight(4000);
  project.setDiagrammWidth(200000);
  project.setPrimarykeyTyp(2);
  project.setPrimaryNumerik(12);
  project.setNotation(3);
  project.setModified(false);
  const QString created = project.getCreateDate();
  open();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Projekt-Eigenschaften"));
  EXPECT_EQ(edit("EName")->text(), QStringLiteral("Alt"));
  EXPECT_TRUE(edit("ECreate")->isReadOnly());
  // Shown values are clamped: the stored height of 4000 rises to 6000, and the width of 200000
  // falls to 100000.
  EXPECT_EQ(spin("spedHeight")->Value(), 6000);
  EXPECT_EQ(spin("spedWidth")->Value(), 100000);
  // The combo entry is the stored key type minus one: 2 shows entry 1, and choosing entry 0 below
  // stores 1.
  EXPECT_EQ(Child<QComboBox>(dialog, "cbPrimarykeyTyp")->currentIndex(), 1);
  EXPECT_TRUE(spin("SpinPrimaryNumerik")->isEnabled());
  EXPECT_TRUE(Child<QRadioButton>(dialog, "RKraehenfussMartin")->isChecked());

  edit("EName")->setText("Neu");
  // Text set in the read-only field is not taken over by OK, which keeps the create date.
  edit("ECreate")->setText("nie");
  edit("EConstraint_Name_FK")->clear();
  edit("ERelation_Name")->setText("%PARENT%_%CHILD%");
  Child<QPlainTextEdit>(dialog, "Memo_Start")->setPlainText("a\nb");
  Child<QComboBox>(dialog, "cbPrimarykeyTyp")->setCurrentIndex(0);
  EXPECT_FALSE(spin("SpinPrimaryNumerik")->isEnabled());
  spin("SpinPrimaryNumerik")->findChild<QLineEdit*>()->clear();
  // The emptied width is stored as 6000, the same value the height was raised to from 4000.
  spin("spedWidth")->findChild<QLineEdit*>()->clear();
  click("BnOk");
  EXPECT_TRUE(dialog.getAccepted());
  EXPECT_TRUE(project.isModified());
  EXPECT_EQ(project.getProjektName(), QStringLiteral("Neu"));
  EXPECT_EQ(project.getCreateDate(), created);
  EXPECT_EQ(project.getConstraint_Name_PK(), QStringLiteral("PK_%TAB_NAME%"));
  EXPECT_EQ(project.getConstraint_Name_FK(), QString());
  EXPECT_EQ(project.getRelation_Name(), QStringLiteral("%PARENT%_%CHILD%"));
  // The plain-text edit's LF line ends are stored as CR LF.
  EXPECT_EQ(project.getScriptStart(), QStringLiteral("a\r\nb"));
  EXPECT_EQ(project.getPrimarykeyTyp(), 1);
  EXPECT_EQ(project.getPrimaryNumerik(), 0);  // disabled, emptied, still written
  EXPECT_EQ(project.getDiagrammWidth(), 6000);
  EXPECT_EQ(project.getDiagrammHeight(), 6000);
  EXPECT_EQ(project.getNotation(), 3);
  EXPECT_TRUE(messages.entries().isEmpty());
}

// Key types 3 and 0 match no entry, and OK stores 0 for them. Notation 7 is shown as
// RKraehenfussHSZorv and stored as 1. Notation 2 checks RChen and is kept, although RChen stays
// disabled in every case.
TEST_F(ProjectDialog, StoredKeyTypeAndNotationOutsideTheirRanges) {
  const struct {
    int keyType, notation;
    int shownEntry;
    const char* checked;
    int storedKey, storedNotation;
  } cases[] = {
      {3, 7, -1, "RKraehenfussHSZorv", 0, 1},
      {0, 2, -1, "RChen", 0, 2},
      {1, 1, 0, "RKraehenfussHSZorv", 1, 1},
  };
  for (const auto& c : cases) {
    project.setPrimarykeyTyp(c.keyType);
    project.setNotation(c.notation);
    // Each case gets a new dialog, prepared and confirmed through BnOkClick without being shown.
    TFL_ProjectEinst d;
    d.Prepare(project);
    EXPECT_EQ(Child<QComboBox>(d, "cbPrimarykeyTyp")->currentIndex(), c.shownEntry);
    EXPECT_TRUE(Child<QRadioButton>(d, c.checked)->isChecked()) << c.notation;
    EXPECT_FALSE(Child<QRadioButton>(d, "RChen")->isEnabled());
    d.BnOkClick();
    EXPECT_EQ(project.getPrimarykeyTyp(), c.storedKey);
    EXPECT_EQ(project.getNotation(), c.storedNotation);
  }
}

// BnEsc drops the edits to a text field and a spin edit, and the modified flag stays clear.
TEST_F(ProjectDialog, CancelWritesNothing) {
  project.setDiagrammHeight(4000);
  project.setModified(false);
  open();
  edit("EName")->setText("Neu");
  spin("spedWidth")->setValue(9000);
  click("BnEsc");
  EXPECT_FALSE(dialog.getAccepted());
  EXPECT_FALSE(project.isModified());
  EXPECT_NE(project.getProjektName(), QStringLiteral("Neu"));
  EXPECT_EQ(project.getDiagrammHeight(), 4000);
}

TEST_F(ProjectDialog, ToAllTablesSendsColoursAtOnceButNotTheDataTypeFont) {
  L::CEntity* table = project.getModell()->addCObject(
      std::make_unique<L::CEntity>("T", true, &project, project.getCounter()), false);
  project.setEntityFontBold(1, 0);
  project.setModified(false);
  const TColor oldTypeColor = project.getEntityFontColor(4);
  // The deques hand out values in click order: the first colour goes to BnEntityColor and the
  // second to BnEntityLinieColor; font colour 0x111111 goes to BnHeaderFont and 0x444444 to
  // BnDatentypFont.
  std::deque<TColor> colors{0x0000FF, 0x00FF00};
  dialog.chooseColor = [&](QWidget*, TColor& c) {
    c = colors.front();
    colors.pop_front();
    return true;
  };
  std::deque<TColor> fontColors{0x111111, 0x444444};
  dialog.chooseFont = [&](QWidget*, FontChoice& f) {
    f.color = fontColors.front();
    fontColors.pop_front();
    f.bold = true;
    return true;
  };
  open();
  click("BnEntityColor");
  click("BnEntityLinieColor");
  click("BnHeaderFont");
  click("BnDatentypFont");
  // BnUpdateEntities writes the chosen colours to the project and its table at once, together with
  // the header font colour, but it leaves the data type font colour as it was.
  click("BnUpdateEntities");
  EXPECT_TRUE(project.isModified());
  EXPECT_EQ(project.getEntityBackColor(), 0x0000FFu);
  EXPECT_EQ(project.getEntityLinieColor(), 0x00FF00u);
  EXPECT_EQ(project.getEntityFontColor(1), 0x111111u);
  EXPECT_EQ(project.getEntityFontColor(4), oldTypeColor);
  EXPECT_EQ(table->getBackColor(), 0x0000FFu);
  EXPECT_EQ(project.getEntityFontBold(1), 0);  // only OK writes the fonts
  // Cancelling afterwards does not undo what BnUpdateEntities wrote.
  click("BnEsc");
  EXPECT_EQ(project.getEntityBackColor(), 0x0000FFu);

  // A second dialog, prepared from the project and confirmed, still leaves font colour 4
  // unchanged, so the data type colour chosen in the cancelled dialog does not come back.
  TFL_ProjectEinst again;
  again.chooseFont = [](QWidget*, FontChoice&) { return true; };
  again.Prepare(project);
  again.BnOkClick();
  EXPECT_EQ(project.getEntityFontColor(4), oldTypeColor);
}

TEST_F(ProjectDialog, FontFlagsOtherThanOneShowPlainAndAChoiceWritesZeroOrOne) {
  // The flags are 5 and 1, and only 1 counts as set, as the label and the chooser's starting
  // values show.
  project.setEntityFontBold(2, 5);
  project.setEntityFontItalic(2, 1);
  dialog.chooseFont = [](QWidget*, FontChoice& f) {
    EXPECT_FALSE(f.bold);
    EXPECT_TRUE(f.italic);
    f.italic = false;
    f.underline = true;
    f.name = "Times New Roman";
    f.size = 12;
    return true;
  };
  open();
  EXPECT_FALSE(Child<QLabel>(dialog, "LPKFKFont")->font().bold());
  EXPECT_TRUE(Child<QLabel>(dialog, "LPKFKFont")->font().italic());
  click("BnPKFKFont");
  click("BnOk");
  // The chooser's answer is written back as 0 or 1, together with its font name and size; the 5
  // stored before does not survive.
  EXPECT_EQ(project.getEntityFontBold(2), 0);
  EXPECT_EQ(project.getEntityFontItalic(2), 0);
  EXPECT_EQ(project.getEntityFontName(2), QStringLiteral("Times New Roman"));
  EXPECT_EQ(project.getEntityFontSize(2), 12);
}

TEST_F(ProjectDialog, PreviewFollowsTheCheckedNotation) {
  open();
  auto* box = Child<SegmentPaintBox>(dialog, "Image_Relation");
  EXPECT_EQ(box->size(), QSize(204, 75));
  // An untouched project shows notation 1; the box is 204 by 75 and draws what NotationPreview
  // gives for that size and its letter height.
  EXPECT_EQ(box->drawing(), NotationPreview(1, 204, 75, box->letterHeight()));
  Child<QRadioButton>(dialog, "RKraehenfussMartin")->click();
  EXPECT_EQ(box->drawing(), NotationPreview(3, 204, 75, box->letterHeight()));
  box->grab();  // paints without complaint
}

TEST_F(ProjectDialog, ThePreviewTablesAreRoundedBoxes) {
  open();
  // Clicking panel 7 brings up the page that holds the two preview shapes.
  QTest::mouseClick(dialog.findChild<PagedPanels*>()->panel(7), Qt::LeftButton);
  for (const char* name : {"ShapeParent_Relation", "ShapeChild_Relation"}) {
    SCOPED_TRACE(name);
    auto* shape = Child<QWidget>(dialog, name);
    ASSERT_TRUE(shape->isVisible());
    // Seen on the page: the border runs along the top edge but leaves the corner out.
    const QImage seen = shape->parentWidget()->grab(shape->geometry()).toImage();
    const QColor edge = seen.pixelColor(seen.width() / 2, 0);
    EXPECT_LT(edge.lightness(), 128);
    // Neither the top-left nor the bottom-right corner pixel has the edge colour, and that is what
    // shows the corners are rounded.
    EXPECT_NE(seen.pixelColor(0, 0), edge);
    EXPECT_NE(seen.pixelColor(seen.width() - 1, seen.height() - 1), edge);
    auto* label = shape->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(shape->rect().contains(label->geometry()));
  }
}

TEST_F(ProjectDialog, AClickOnAColourSampleChoosesItsColourLikeItsButton) {
  project.setDiagrammColor(0x010101);
  project.setEntityBackColor(0x020202);
  project.setEntityLinieColor(0x030303);
  const struct {
    const char* sample;
    TColor before, chosen;
    // The getter for the colour each sample stands for, called through the member pointer.
    TColor (L::CProject::*stored)() const;
  } cases[] = {{"PaintBoxHintergrundfarbe", 0x010101, 0x0000AA, &L::CProject::getDiagrammColor},
               {"PaintBoxHintergrundfarbeEntity", 0x020202, 0x00BB00, &L::CProject::getEntityBackColor},
               {"PaintBoxLinienFarbeEntity", 0x030303, 0xCC0000, &L::CProject::getEntityLinieColor}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sample);
    TFL_ProjectEinst d;
    int asked = 0;
    d.chooseColor = [&](QWidget*, TColor& color) {
      ++asked;
      EXPECT_EQ(color, c.before);
      color = c.chosen;
      return true;
    };
    d.Prepare(project);
    d.show();
    auto* sample = Child<ColorSample>(d, c.sample);
    QTest::mouseClick(sample, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sample->color(), c.chosen);
    EXPECT_EQ((project.*c.stored)(), c.before);  // only OK writes
    d.BnOkClick();
    EXPECT_EQ((project.*c.stored)(), c.chosen);
    // All three colours are set back, so each later case starts from the values set before the
    // loop.
    project.setDiagrammColor(0x010101);
    project.setEntityBackColor(0x020202);
    project.setEntityLinieColor(0x030303);
  }
}

TEST_F(ProjectDialog, PanelsStandInTwoRowsOfFour) {
  open();
  auto* pages = dialog.findChild<PagedPanels*>();
  ASSERT_EQ(pages->count(), 8);
  const int firstRowBottom = pages->panel(0)->geometry().bottom();
  // Each panel's top matches the first panel of its row, and each row starts at panel 0's left
  // edge. Every further panel lies to the right of the one before it, and the second row lies
  // below the first.
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const QRect own = pages->panel(i)->geometry();
    const QRect rowStart = pages->panel(i < 4 ? 0 : 4)->geometry();
    EXPECT_EQ(own.top(), rowStart.top());
    if (i % 4 == 0) EXPECT_EQ(own.left(), pages->panel(0)->geometry().left());
    else EXPECT_GT(own.left(), pages->panel(i - 1)->geometry().right());
  }
  EXPECT_GT(pages->panel(4)->geometry().top(), firstRowBottom);
  // Clicking a panel selects its page and shows that panel pressed.
  QTest::mouseClick(pages->panel(5), Qt::LeftButton);
  EXPECT_EQ(pages->currentPage(), 5);
  EXPECT_TRUE(pages->panel(5)->isPressed());
}
