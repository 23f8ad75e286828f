/*
 * Tests the dialog widgets: the limited number field, the paged panels, the font and colour dialog
 * and the case-folding line edit. The number field is driven through its inner line edit and
 * through focus and key events. This lets the tests compare its value as read while typing with
 * the text it settles on when it is left.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "platform/ui/ChoiceDialogs.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/UpperLineEdit.h"

// Values set by the program are clamped into the limits. When min and max are both zero, any value
// is kept, as -70000 shows; equal limits pin the field to that one value.
TEST(SpinEditRules, SetValuesAreBroughtIntoTheLimits) {
  const struct {
    int min, max, set, shown;
  } cases[] = {{3000, 5000, 6000, 5000}, {3000, 5000, 2000, 3000}, {3000, 5000, 4321, 4321},
               {0, 0, -70000, -70000},   {5, 5, 9, 5},            {-10, 10, -11, -10}};
  for (const auto& c : cases) {
    SpinEdit e;
    e.setMinValue(c.min);
    e.setMaxValue(c.max);
    e.setValue(c.set);
    EXPECT_EQ(e.text(), QString::number(c.shown)) << c.min << ".." << c.max << " " << c.set;
    EXPECT_EQ(e.Value(), c.shown);
  }
}

TEST(SpinEditRules, TypedTextReadsAsItStandsUntilTheFocusLeaves) {
  SpinEdit e;
  e.setMinValue(3000);
  e.setMaxValue(5000);
  e.setValue(4000);
  auto* edit = e.findChild<QLineEdit*>();
  // Text put into the inner edit is read unclamped until focus-out, which then rewrites it to the
  // limited value.
  edit->setText("9999");
  EXPECT_EQ(e.Value(), 9999);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&e, &out);
  EXPECT_EQ(e.text(), "5000");

  edit->clear();
  EXPECT_EQ(e.Value(), 3000);  // not a number: the lower limit
  QApplication::sendEvent(&e, &out);
  EXPECT_TRUE(e.text().isEmpty());  // within the limits as read, so the text stays

  e.show();
  edit->clear();
  QTest::keyClicks(edit, "4a5x");
  EXPECT_EQ(e.text(), "45");  // only digits and signs can be typed
  // Stepping counts from the typed 45 and gives 47.
  e.stepBy(2);
  EXPECT_EQ(e.Value(), 3000);  // 47 lies below the limit
}

// A whole number the 32-bit field cannot hold reads as the nearer end of the range, never as the
// lower limit, and the field shows what it reads once the focus leaves or Enter is pressed.
TEST(SpinEditRules, TypedNumbersBeyondTheRangeReadAsItsNearerEnd) {
  // Text that is no whole number reads as the lower limit and is left as it stands on leaving,
  // such as "-" with no limits (0) or "4-" within -10..10 (-10). "007" is a number in range, so it
  // keeps its leading zeros.
  const struct {
    int min, max;
    const char* typed;
    int read;  // before the field is left
    const char* shown;
  } cases[] = {
      {0, 0, "9999999999", 2147483647, "2147483647"},
      {0, 0, "2147483648", 2147483647, "2147483647"},
      {0, 0, "2147483647", 2147483647, "2147483647"},
      {0, 0, "-2147483648", INT32_MIN, "-2147483648"},
      {0, 0, "-2147483649", INT32_MIN, "-2147483648"},
      {0, 0, "+00000000000000000000099999999999999999999", 2147483647, "2147483647"},
      {0, 0, "007", 7, "007"},
      {0, 0, "-", 0, "-"},
      {3000, 5000, "9999999999", 2147483647, "5000"},
      {3000, 5000, "-9999999999", INT32_MIN, "3000"},
      {-10, 10, "4-", -10, "4-"},
  };
  // Enter of the keypad settles the field as Return does.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
  } leaves[] = {{Qt::Key_Tab, {}, " Tab"}, {Qt::Key_Return, {}, " Return"}, {Qt::Key_Enter, Qt::KeypadModifier, " Enter"}};
  for (const auto& leave : leaves) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + leave.name);
      QWidget window;
      auto* e = new SpinEdit(&window);
      // This second edit gives Tab somewhere to move the focus; Return and Enter leave the focus
      // in the field, as the check below expects.
      new QLineEdit(&window);  // takes the focus on Tab
      e->setMinValue(c.min);
      e->setMaxValue(c.max);
      window.show();
      window.activateWindow();
      // Waits until the window is active, so that the focus set below and the key clicks take
      // effect.
      ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
      e->setFocus();
      auto* edit = e->findChild<QLineEdit*>();
      edit->clear();
      QTest::keyClicks(edit, c.typed);
      EXPECT_EQ(e->text(), c.typed);
      EXPECT_EQ(e->Value(), c.read);
      QTest::keyClick(QApplication::focusWidget(), leave.key, leave.modifiers);
      EXPECT_EQ(e->hasFocus(), leave.key != Qt::Key_Tab);
      EXPECT_EQ(e->text(), c.shown);
      // After leaving, the value is the typed read clamped by CheckValue. For example, 9999999999
      // reads 2147483647 and settles at 5000 within 3000..5000.
      EXPECT_EQ(e->Value(), e->CheckValue(c.read));
    }
  }
}

TEST(PagedDialog, PanelsChooseTheirPagesAndShowWhichIsPressed) {
  PagedPanels pages("MainTab");
  pages.addPage("PanelBn1", "Schrift");
  // The third argument names the page widget; the returned page is the one the second panel shows.
  QWidget* second = pages.addPage("PanelBn2", "Farbe", "Page2");
  pages.addPage("PanelBn3", "Mehr");
  EXPECT_EQ(pages.currentPage(), 0);
  EXPECT_EQ(second->objectName(), "Page2");
  QSignalSpy clicks(&pages, &PagedPanels::panelClicked);
  pages.show();
  QTest::mouseClick(pages.panel(1), Qt::LeftButton);
  EXPECT_EQ(pages.notebook()->currentWidget(), second);
  ASSERT_EQ(clicks.size(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
  for (int i = 0; i < 3; ++i) {
    PagePanel* p = pages.panel(i);
    const bool chosen = i == 1;
    EXPECT_EQ(p->isPressed(), chosen);
    // Only the clicked panel is drawn pressed, as a plain box; the others stay raised panels.
    EXPECT_EQ(p->frameShape(), chosen ? QFrame::Box : QFrame::WinPanel) << i;
    EXPECT_EQ(p->frameShadow(), chosen ? QFrame::Plain : QFrame::Raised) << i;
  }
}

TEST(FontChoiceDialog, PresetComesBackUnchangedAndKeepsTheGivenName) {
  FontColorDialog dialog;
  // Replaces the colour chooser with one that answers red at once, so the button click below needs
  // no real colour dialog.
  dialog.chooseColor = [](QWidget*, TColor& c) {
    c = clr::Red;
    return true;
  };
  const FontChoice preset{"Arial", 12, clr::Navy, true, false, false, false};
  dialog.setChoice(preset);
  EXPECT_EQ(dialog.choice(), preset);  // whatever the system substitutes for the name
  QTest::mouseClick(dialog.findChild<QPushButton*>("BnColor"), Qt::LeftButton);
  FontChoice red = preset;
  red.color = clr::Red;
  EXPECT_EQ(dialog.choice(), red);
}

TEST(CaseEdit, TypedAndProgramTextTakeTheEditsCase) {
  const struct {
    UpperLineEdit::Mode mode;
    const char* typed;
    const char* set;
    const char* shown;  // after typing, then after setText
    const char* shownSet;
  } cases[] = {
      {UpperLineEdit::Mode::Upper, "ab_z1", "kunden öl", "AB_Z1", "KUNDEN ÖL"},
      {UpperLineEdit::Mode::Lower, "AB_Z1", "KUNDEN ÖL", "ab_z1", "kunden öl"},
  };
  // Both typed and program-set text are folded into the edit's case, umlauts included; underscores
  // and digits stay as they are.
  for (const auto& c : cases) {
    UpperLineEdit edit(c.mode);
    QTest::keyClicks(&edit, QString::fromUtf8(c.typed));
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown));
    edit.setText(QString::fromUtf8(c.set));
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.shownSet));
  }
}
