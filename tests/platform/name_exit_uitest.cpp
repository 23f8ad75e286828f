/*
 * Tests NameExitGuard, which runs a check when the focus leaves a name field. A small window holds
 * the name field, a second field, an Ok button and a cancel button that takes no focus. The check
 * counts its runs and answers with the window's accept flag. Each case builds a fresh window with
 * the focus in the name field.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/NameExitGuard.h"

namespace {

struct NameExitWindow {
  QWidget window;
  QLineEdit* name = new QLineEdit(&window);
  QLineEdit* other = new QLineEdit(&window);
  QPushButton* okButton = new QPushButton("Ok", &window);
  QPushButton* cancelButton = new QPushButton("Abbruch", &window);
  int exits = 0;
  int okClicks = 0;
  int returns = 0;
  bool accept = true;
  NameExitGuard* guard = new NameExitGuard(name, [this] {
    ++exits;
    return accept;
  });

  NameExitWindow() {
    auto* layout = new QHBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(other), static_cast<QWidget*>(okButton),
                       static_cast<QWidget*>(cancelButton)})
      layout->addWidget(w);
    // Without a focus policy, the cancel button cannot take the focus from the name field, so
    // clicking it must not run the check.
    cancelButton->setFocusPolicy(Qt::NoFocus);
    QObject::connect(okButton, &QPushButton::clicked, [this] { ++okClicks; });
    QObject::connect(guard, &NameExitGuard::returning, [this] { ++returns; });
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    name->setFocus();
  }
};

}  // namespace

TEST(NameExitGuard, RunsOnlyWhenTheFocusMovesToAnotherControlOfTheWindow) {
  const struct {
    const char* what;
    void (*act)(NameExitWindow&);
    int exits;
  } cases[] = {
      {"tab to another field", [](NameExitWindow& w) { QTest::keyClick(w.name, Qt::Key_Tab); }, 1},
      {"click on another field", [](NameExitWindow& w) { QTest::mouseClick(w.other, Qt::LeftButton); }, 1},
      {"click on a button without focus", [](NameExitWindow& w) { QTest::mouseClick(w.cancelButton, Qt::LeftButton); },
       0},
      {"another window takes the focus",
       [](NameExitWindow&) {
         QWidget elsewhere;
         elsewhere.show();
         elsewhere.activateWindow();
         // The focus leaving to another window is no move within this window, so the check stays
         // unrun.
         EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
       },
       0},
      {"cancelled, then another field",
       [](NameExitWindow& w) {
         // After cancel, even a focus move inside the window does not run the check.
         w.guard->cancel();
         w.other->setFocus();
       },
       0},
  };
  for (const auto& c : cases) {
    NameExitWindow w;
    ASSERT_EQ(QApplication::focusWidget(), w.name) << c.what;
    c.act(w);
    EXPECT_EQ(w.exits, c.exits) << c.what;
  }
}

TEST(NameExitGuard, ARefusedNameDropsTheClickThatLeftTheField) {
  const struct {
    bool accept;
    int okClicks;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    NameExitWindow w;
    w.accept = c.accept;
    // The click moves the focus from the name field to Ok, which runs the check first. A refusal
    // drops the click, emits returning and puts the focus back into the name field.
    QTest::mouseClick(w.okButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.exits, 1);
    EXPECT_EQ(w.okClicks, c.okClicks) << c.accept;
    EXPECT_EQ(w.returns, c.accept ? 0 : 1);
    EXPECT_EQ(QApplication::focusWidget(), c.accept ? static_cast<QWidget*>(w.okButton) : w.name);
    // The next click is the user's own again.
    w.accept = true;
    QTest::mouseClick(w.okButton, Qt::LeftButton);
    EXPECT_EQ(w.okClicks, c.okClicks + 1) << c.accept;
  }
}
