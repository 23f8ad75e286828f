/*
 * Tests the project settings dialog: Prepare copies a project into the controls, OK checks them
 * and writes them back, and Esc writes nothing. The exception is the "update all" buttons, which
 * write at once. Colour and font pickers are replaced by lambdas set on chooseColor and
 * chooseFont, so a test decides the picked value without any system dialog. The tests cover the
 * additional-height factor field, notation radios and their previews, the key type and precision
 * coupling, the sample widgets, and which records reach the project.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dialogs/TFK_ProjectEinst.h"
#include "frame/NotationPreview.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/ChoiceDialogs.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SegmentPaintBox.h"
#include "platform/ui/SpinEdit.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

using Entry = RecordingMessageService::Entry;

// The dialog is declared after project, so it is destroyed before the project it was prepared
// from.
struct KProjectDialog : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::RecordingPane pane;
  K::CProject project{&pane};
  TFK_ProjectEinst dialog;

  // The modified flag is cleared first, so any later isModified() returning true can only come
  // from the dialog.
  void open() {
    project.setModified(false);
    dialog.Prepare(project);
    dialog.show();
  }
  // The dialog holds one PagedPanels; tests read its current page to see which page an error or a
  // click brought up.
  int page() { return dialog.findChild<PagedPanels*>()->currentPage(); }
  QLineEdit* factor() { return Child<QLineEdit>(dialog, "EZusatzFaktorY"); }
};

}  // namespace

// Both comma and dot decimals are taken, surrounding spaces are ignored, and 0 and 10 are accepted
// as bounds. Empty, nan, inf and hex text fail to parse, while -0.1, 10.5 and 1e300 parse but fall
// outside 0 to 10.
TEST_F(KProjectDialog, FactorTextsTakenAndRefused) {
  const QString parseError = "Fehlerhafter Eintrag im Zusatzhöhe bei der Raute";
  const QString rangeError = "Die Zusatzhöhe bei der Raute muss zwischen 0 und 10 liegen";
  const struct {
    const char* text;
    double value;     // when taken
    const char* why;  // when refused: "parse" or "range"
  } cases[] = {
      {"0,5", 0.5, nullptr}, {" 0.3 ", 0.3, nullptr}, {"0", 0, nullptr},      {"10", 10, nullptr},
      {"abc", 0, "parse"},   {"", 0, "parse"},        {"nan", 0, "parse"},    {"inf", 0, "parse"},
      {"0x10", 0, "parse"},  {"-0.1", 0, "range"},    {"10.5", 0, "range"},   {"1e300", 0, "range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A separate project per case, starting at 0.2, so an accepted case cannot change the next
    // case's start value.
    K::CProject p(&pane);
    p.setZusatzFaktorY(0.2);
    p.setModified(false);
    TFK_ProjectEinst d;
    d.Prepare(p);
    d.show();
    EXPECT_EQ(Child<QLineEdit>(d, "EZusatzFaktorY")->text(), "0.2");
    Child<QLineEdit>(d, "EZusatzFaktorY")->setText(c.text);
    // The name is edited too, so a refused OK is shown to write no field at all, not just the
    // factor.
    Child<QLineEdit>(d, "EName")->setText("Anders");
    // Cleared after Prepare and show, so only messages raised by the OK click are compared.
    messages.clear();
    Click(d, "BnOk");
    if (!c.why) {
      EXPECT_TRUE(messages.entries().isEmpty());
      EXPECT_TRUE(d.getAccepted());
      EXPECT_DOUBLE_EQ(p.getZusatzFaktorY(), c.value);
      EXPECT_EQ(p.getProjektName(), "Anders");
      continue;
    }
    const QString text = QString(c.why) == "parse" ? parseError : rangeError;
    EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", text}}));
    EXPECT_FALSE(d.getAccepted());
    EXPECT_TRUE(d.isVisible());
    // A refusal switches the dialog to page 3 and puts the focus in the factor field.
    EXPECT_EQ(d.findChild<PagedPanels*>()->currentPage(), 3);
    EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(d, "EZusatzFaktorY"));
    EXPECT_DOUBLE_EQ(p.getZusatzFaktorY(), 0.2);
    EXPECT_NE(p.getProjektName(), "Anders");
    EXPECT_FALSE(p.isModified());
    Click(d, "BnEsc");
    EXPECT_FALSE(d.getAccepted());
    EXPECT_NE(p.getProjektName(), "Anders");
    EXPECT_FALSE(p.isModified());
  }
}

TEST_F(KProjectDialog, OkWritesTheFieldsBackButNotTheAreaSize) {
  // The remark is stored with CRLF, shown in the editor with plain line feeds, and written back
  // with CRLF.
  project.setBemerkung("Zeile 1\r\nZeile 2");
  project.setPrimarykeyTyp(2);
  project.setPrimaryNumerik(20);
  open();
  EXPECT_EQ(Child<QPlainTextEdit>(dialog, "Memo1")->toPlainText(), "Zeile 1\nZeile 2");
  EXPECT_EQ(Child<QLineEdit>(dialog, "ECreate")->text(), project.getCreateDate());
  EXPECT_TRUE(Child<QLineEdit>(dialog, "ECreate")->isReadOnly());
  EXPECT_TRUE(Child<QLineEdit>(dialog, "EModified")->isReadOnly());
  EXPECT_EQ(Child<SpinEdit>(dialog, "spedWidth")->Value(), 3000);

  Child<QLineEdit>(dialog, "EName")->setText("Lager");
  Child<QLineEdit>(dialog, "EFirma")->setText("Firma X");
  Child<QLineEdit>(dialog, "ECopyright")->setText("(c) X");
  Child<QPlainTextEdit>(dialog, "Memo1")->setPlainText("a\nb");
  Child<SpinEdit>(dialog, "SpinPrimaryNumerik")->setValue(12);
  // Width and height are changed here, but after OK the project still holds 3000 x 2000; the area
  // size is never written back.
  Child<SpinEdit>(dialog, "spedWidth")->setValue(4500);
  Child<SpinEdit>(dialog, "spedHeight")->setValue(4500);
  // The lambda sets the colour and returns true, as if the picker were confirmed; it is replaced
  // before each button so each button gets its own colour.
  dialog.chooseColor = [](QWidget*, TColor& c) {
    c = 0x112233;
    return true;
  };
  Click(dialog, "BnDiagrammGrundfarbe");
  dialog.chooseColor = [](QWidget*, TColor& c) {
    c = 0x445566;
    return true;
  };
  Click(dialog, "BnRelationBackColor");
  QList<FontChoice> offered;
  // The offered fonts are recorded to show that the picker starts from the project's current font
  // for that button: the attribute font is not bold, the relation header font is bold.
  dialog.chooseFont = [&](QWidget*, FontChoice& f) {
    offered << f;
    f.name = "Courier";
    f.size = 12;
    f.bold = true;
    f.italic = false;
    f.color = 0x0000FF;
    return true;
  };
  Click(dialog, "BnAttribFont");
  Click(dialog, "BnHeaderFontRelation");
  ASSERT_EQ(offered.size(), 2);
  EXPECT_EQ(offered[0].name, "ARIAL");  // as the project names it
  EXPECT_FALSE(offered[0].bold);
  EXPECT_TRUE(offered[1].bold);
  // The sample label shows the picked font right away, before OK.
  EXPECT_TRUE(Child<QLabel>(dialog, "LAttribFont")->font().bold());
  Click(dialog, "BnOk");

  EXPECT_TRUE(dialog.getAccepted());
  EXPECT_TRUE(project.isModified());
  EXPECT_EQ(project.getProjektName(), "Lager");
  EXPECT_EQ(project.getFirma(), "Firma X");
  EXPECT_EQ(project.getCopyright(), "(c) X");
  EXPECT_EQ(project.getBemerkung(), "a\r\nb");
  EXPECT_EQ(project.getPrimarykeyTyp(), 2);
  EXPECT_EQ(project.getPrimaryNumerik(), 12);
  EXPECT_EQ(project.getDiagrammWidth(), 3000);
  EXPECT_EQ(project.getDiagrammHeight(), 2000);
  EXPECT_EQ(project.getDiagrammColor(), 0x112233u);
  EXPECT_EQ(project.getRelationBackColor(), 0x445566u);
  // The attribute font button writes entity font record 3; record 4, the datatype font, was not
  // touched and keeps Times New Roman italic.
  EXPECT_EQ(project.getEntityFontName(3), "Courier");
  EXPECT_EQ(project.getEntityFontSize(3), 12);
  EXPECT_EQ(project.getEntityFontBold(3), 1);
  EXPECT_EQ(project.getEntityFontColor(3), 0x0000FFu);
  EXPECT_EQ(project.getEntityFontName(4), "Times New Roman");
  EXPECT_EQ(project.getEntityFontItalic(4), 1);
  EXPECT_EQ(project.getRelationFontName(), "Courier");
  EXPECT_EQ(project.getRelationFontBold(), 1);
}

TEST_F(KProjectDialog, CancelAfterEditsWritesNothing) {
  open();
  // A snapshot taken before any edit, to compare against after the cancel.
  const TProjektRecord before = project.getProjektRecord();
  Child<QLineEdit>(dialog, "EName")->setText("Lager");
  dialog.chooseColor = [](QWidget*, TColor& c) {
    c = 0x112233;
    return true;
  };
  Click(dialog, "BnEntityBackColor");
  // The sample already shows the new colour, although the project does not yet.
  EXPECT_EQ(Child<ColorSample>(dialog, "PaintBoxHintergrundfarbeEntity")->color(), 0x112233u);
  // The notation is changed to Chen, but the cancel must keep the stored notation.
  Click(dialog, "RChen");
  Click(dialog, "BnEsc");
  EXPECT_FALSE(dialog.getAccepted());
  EXPECT_FALSE(project.isModified());
  EXPECT_EQ(project.getProjektName(), before.ProjektName);
  EXPECT_EQ(project.getEntityBackColor(), before.EntityBackColor);
  EXPECT_EQ(project.getNotation(), before.Notation);
}

TEST_F(KProjectDialog, NotationsOpenAndWriteBack) {
  const struct {
    int stored;
    const char* checked;
    int written;
  } cases[] = {{1, "RKraehenfussHSZorv", 1}, {2, "RChen", 2}, {3, "RKraehenfussMartin", 3}, {7, "RKraehenfussHSZorv", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    K::CProject p(&pane);
    p.setNotation(c.stored);
    TFK_ProjectEinst d;
    d.Prepare(p);
    d.show();
    EXPECT_TRUE(Child<QRadioButton>(d, c.checked)->isChecked());
    Click(d, "BnOk");
    EXPECT_EQ(p.getNotation(), c.written);
  }
}

TEST_F(KProjectDialog, PrecisionFollowsTheKeyType) {
  const struct {
    int stored;
    int index;
    bool enabled;
  } cases[] = {{1, 0, false}, {2, 1, true}, {0, -1, false}, {5, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    K::CProject p(&pane);
    p.setPrimarykeyTyp(c.stored);
    TFK_ProjectEinst d;
    d.Prepare(p);
    d.show();
    auto* combo = Child<QComboBox>(d, "cbPrimarykeyTyp");
    EXPECT_EQ(combo->currentIndex(), c.index);
    EXPECT_EQ(Child<SpinEdit>(d, "SpinPrimaryNumerik")->isEnabled(), c.enabled);
    // Switching the combo box turns precision on and off at once, not only when the dialog opens.
    combo->setCurrentIndex(1);
    EXPECT_TRUE(Child<SpinEdit>(d, "SpinPrimaryNumerik")->isEnabled());
    combo->setCurrentIndex(0);
    EXPECT_FALSE(Child<SpinEdit>(d, "SpinPrimaryNumerik")->isEnabled());
    combo->setCurrentIndex(c.index);
    Click(d, "BnOk");
    EXPECT_EQ(p.getPrimarykeyTyp(), c.index + 1);
  }
}

TEST_F(KProjectDialog, AnAlleEntitiesWritesAtOnceWithoutTheDataTypeColour) {
  K::CEntity* kunde = ktest::AddEntity(project, "KUNDE");
  K::CEntity* auftrag = ktest::AddEntity(project, "AUFTRAG");
  open();
  dialog.chooseColor = [](QWidget*, TColor& c) {
    c = 0x010203;
    return true;
  };
  Click(dialog, "BnEntityBackColor");
  dialog.chooseColor = [](QWidget*, TColor& c) {
    c = 0x040506;
    return true;
  };
  Click(dialog, "BnEntityLinieColor");
  // Each picker call takes the next colour, so header, PK/FK, attribute and datatype fonts get
  // 0x100000 to 0x100003 in click order.
  TColor next = 0x100000;
  dialog.chooseFont = [&](QWidget*, FontChoice& f) {
    f.color = next++;
    return true;
  };
  for (const char* b : {"BnHeaderFont", "BnPKFKFont", "BnAttribFont", "BnDatentypFont"}) Click(dialog, b);
  // Read before the update, to show that the update leaves the datatype font record, number 4,
  // unchanged.
  const TColor font4 = project.getEntityFontColor(4);
  // The update writes to the project and to every entity at once, so the Esc that follows cannot
  // undo it.
  Click(dialog, "BnUpdateEntities");
  Click(dialog, "BnEsc");

  EXPECT_FALSE(dialog.getAccepted());
  EXPECT_TRUE(project.isModified());
  EXPECT_EQ(project.getEntityBackColor(), 0x010203u);
  EXPECT_EQ(project.getEntityLinieColor(), 0x040506u);
  EXPECT_EQ(project.getEntityFontColor(1), 0x100000u);
  EXPECT_EQ(project.getEntityFontColor(2), 0x100001u);
  EXPECT_EQ(project.getEntityFontColor(3), 0x100002u);
  EXPECT_EQ(project.getEntityFontColor(4), font4);
  // Every entity box takes the back and line colours and the first three font colours, but gets no
  // datatype colour.
  for (K::CEntity* e : {kunde, auftrag}) {
    EXPECT_EQ(e->getBox().BackColor, 0x010203u);
    EXPECT_EQ(e->getBox().HeaderColor, 0x100000u);
    EXPECT_EQ(e->getBox().PKFKColor, 0x100001u);
    EXPECT_EQ(e->getBox().AttribColor, 0x100002u);
    EXPECT_EQ(e->getBox().LinieColor, 0x040506u);
  }
}

TEST_F(KProjectDialog, AnAlleRelationenThenCancelLeavesTheProjectModified) {
  K::CEntity* a = ktest::AddEntity(project, "A");
  K::CEntity* b = ktest::AddEntity(project, "B");
  K::CRelation* r = ktest::AddRelation(project, "hat", a, b);
  open();
  dialog.chooseColor = [](QWidget*, TColor& c) {
    c = 0x0A0B0C;
    return true;
  };
  Click(dialog, "BnRelationBackColor");
  dialog.chooseFont = [](QWidget*, FontChoice& f) {
    f.color = 0x00FF00;
    return true;
  };
  Click(dialog, "BnHeaderFontRelation");
  // Like the entity update, this writes at once, so Esc still leaves the project modified.
  Click(dialog, "BnUpdateRelationen");
  Click(dialog, "BnEsc");
  EXPECT_TRUE(project.isModified());
  EXPECT_EQ(project.getRelationBackColor(), 0x0A0B0Cu);
  EXPECT_EQ(project.getRelationFontColor(), 0x00FF00u);
  EXPECT_EQ(r->getBox().BackColor, 0x0A0B0Cu);
  EXPECT_EQ(r->getBox().FontColor, 0x00FF00u);
  // The picker lambda set only the colour, so the font name written back is the one that was
  // there, not an empty string.
  EXPECT_NE(project.getRelationFontName(), QString());
}

TEST_F(KProjectDialog, SamplesShowTheWorkingColoursAndFonts) {
  project.setEntityLinieColor(0x0000FF);
  project.setEntityFontBold(2, 1);
  // Only the value 1 is shown as bold; 2 is kept as it is but not shown bold.
  project.setEntityFontBold(3, 2);  // only 1 counts as bold
  open();
  EXPECT_TRUE(Child<ColorSample>(dialog, "PaintBoxLinienFarbeEntity")->lineMode());
  EXPECT_FALSE(Child<ColorSample>(dialog, "PaintBoxHintergrundfarbeEntity")->lineMode());
  EXPECT_EQ(Child<ColorSample>(dialog, "PaintBoxLinienFarbeEntity")->color(), 0x0000FFu);
  EXPECT_EQ(Child<QLabel>(dialog, "LHeaderFont")->text(), "ABCDEFGH abcdefg");
  EXPECT_EQ(Child<QLabel>(dialog, "LDatentypFont")->text(), "LDatentypFont");
  EXPECT_EQ(Child<QLabel>(dialog, "LHeaderFontRelation")->text(), "LHeaderFont");
  EXPECT_TRUE(Child<QLabel>(dialog, "LPKFKFont")->font().bold());
  EXPECT_FALSE(Child<QLabel>(dialog, "LAttribFont")->font().bold());
  EXPECT_TRUE(Child<QLabel>(dialog, "LDatentypFont")->font().italic());
  Click(dialog, "BnOk");
  // A record the dialog did not edit goes back unchanged, so the stored value 2 survives even
  // though it is not shown as bold.
  EXPECT_EQ(project.getEntityFontBold(3), 2);  // untouched records go back as they came
}

TEST_F(KProjectDialog, NotationPreviews) {
  open();
  auto* box = Child<SegmentPaintBox>(dialog, "Image_Relation");
  // Each radio redraws the preview as NotationPreview of its notation, at the box's 204 x 75 size
  // and its letter height.
  EXPECT_EQ(box->size(), QSize(204, 75));
  const struct {
    const char* radio;
    int notation;
  } cases[] = {{"RKraehenfussHSZorv", 1}, {"RChen", 2}, {"RKraehenfussMartin", 3}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.radio);
    Click(dialog, k.radio);
    EXPECT_EQ(box->drawing(), NotationPreview(k.notation, 204, 75, box->letterHeight()));
  }
  // Choosing the page draws the checked notation again.
  box->setDrawing({});
  // Clicking panel 4 selects page 4 and redraws the last checked notation, Martin (3).
  QTest::mouseClick(dialog.findChild<PagedPanels*>()->panel(4), Qt::LeftButton);
  EXPECT_EQ(page(), 4);
  EXPECT_EQ(box->drawing(), NotationPreview(3, 204, 75, box->letterHeight()));
}

TEST_F(KProjectDialog, AClickOnAColourSampleChoosesItsColourLikeItsButton) {
  const struct {
    const char* sample;
    TColor chosen;
    // A member-function pointer picks the project getter that each sample's colour belongs to.
    TColor (K::CProject::*stored)() const;
  } cases[] = {{"PaintBoxHintergrundfarbe", 0x0000AA, &K::CProject::getDiagrammColor},
               {"PaintBoxHintergrundfarbeEntity", 0x00BB00, &K::CProject::getEntityBackColor},
               {"PaintBoxLinienFarbeEntity", 0xCC0000, &K::CProject::getEntityLinieColor},
               {"PaintBoxHintergrundfarbeRelation", 0x0D0D0D, &K::CProject::getRelationBackColor}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sample);
    K::CProject p(&pane);
    const TColor before = (p.*c.stored)();
    TFK_ProjectEinst d;
    int asked = 0;
    // The picker must be called exactly once, starting from the project's stored colour.
    d.chooseColor = [&](QWidget*, TColor& color) {
      ++asked;
      EXPECT_EQ(color, before);
      color = c.chosen;
      return true;
    };
    d.Prepare(p);
    d.show();
    auto* sample = Child<ColorSample>(d, c.sample);
    QTest::mouseClick(sample, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sample->color(), c.chosen);
    EXPECT_EQ((p.*c.stored)(), before);  // only OK writes
    Click(d, "BnOk");
    // The click on the sample changes only the sample; the project takes the colour at OK.
    EXPECT_EQ((p.*c.stored)(), c.chosen);
  }
}
