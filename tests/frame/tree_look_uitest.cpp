// The object tree beside either model window's diagram, as the user sets its looks: what its
// settings dialog takes shows in what the tree paints, and again when the saved model is opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTreeWidget>
#include <functional>

#include "catalog/L_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/diagram/ui/TFMainKonzept.h"
#include "frame/ProjectProperties.h"
#include "frame/Records.h"
#include "frame/ui/TFTreeEinst.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/ColorConv.h"
#include "support/DialogChildren.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"

namespace {

class NoMain : public MainInterface {
 public:
  void NewKonzeptModell() override {}
  void NewLogischesModell() override {}
  void OpenLogischesModell() override {}
  void OpenKonzeptModell() override {}
  void CloseActiveChild() override {}
  void ExitProgram() override {}
  void LimitZoomTo100() override {}
};

// A model window of one side with what the test needs of it, shown before it opens its model as
// the main window shows it.
struct Shown {
  std::unique_ptr<QWidget> window;
  DiagramPaneBase* pane = nullptr;
  ProjectProperties* project = nullptr;
  std::function<void()> save;
};

void Show(QWidget& window) {
  window.resize(900, 600);
  window.show();
}

struct TreeLook : ::testing::Test {
  ScopedDefDir defs;
  RecordingMessageService messages;
  TestDialogService logicalDialogs;
  ktest::SaveChooser conceptualSaves;
  NoMain main;

  TreeLook() { L::CDataBase_TypListe::WriteDefaultDefFiles(); }

  // fileName empty: a new project; else the model read from that file. save writes to saveAs.
  Shown logical(const QString& fileName, const QString& saveAs) {
    auto w = std::make_unique<L::TFMainLogisches>();
    Show(*w);
    w->Init(ChildInit{&main, nullptr, fileName.isEmpty() ? DefDir + "interbase.def" : QString(), nullptr, fileName});
    Shown s;
    s.pane = w->getPanel();
    s.project = w->getProject();
    s.save = [this, saveAs, window = w.get()] {
      logicalDialogs.saveAnswer = saveAs;
      window->SaveProject();
    };
    s.window = std::move(w);
    return s;
  }
  Shown conceptual(const QString& fileName, const QString& saveAs) {
    auto w = std::make_unique<K::TFMainKonzept>();
    Show(*w);
    w->Init(ChildInit{&main, nullptr, QString(), nullptr, fileName});
    Shown s;
    s.pane = w->getPanel();
    s.project = w->getProject();
    s.save = [this, saveAs, window = w.get()] {
      conceptualSaves.answer = saveAs;
      window->SaveProject();
    };
    s.window = std::move(w);
    return s;
  }
};

// The tree's pop-up command opens its settings dialog; once that shows, the colour choice
// answers with colour and OK is clicked.
void ChooseTreeBackground(DiagramPaneBase& pane, TColor colour) {
  QMetaObject::invokeMethod(
      qApp,
      [colour] {
        auto* dialog = qobject_cast<TFTreeEinst*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->chooseColor = [colour](QWidget*, TColor& c) {
          c = colour;
          return true;
        };
        Click(*dialog, "PanelBn2");
        Click(*dialog, "BnEntityColor");
        Click(*dialog, "BnOk");
      },
      Qt::QueuedConnection);
  QAction* command = nullptr;
  for (QAction* a : pane.getTreePopup()->actions())
    if (a->text() == "Eigenschaften des Objekt-Baumes") command = a;
  ASSERT_NE(command, nullptr);
  command->trigger();
}

// What the tree paints where no node stands: its lower right corner.
QColor PaintedBackground(QTreeWidget& tree) {
  QWidget* area = tree.viewport();
  const QImage image = area->grab().toImage();
  return image.pixelColor(image.width() - 4, image.height() - 4);
}

const struct WindowCase {
  const char* side;
  const char* file;
  Shown (TreeLook::*open)(const QString&, const QString&);
} kWindows[] = {
    {"logical", "tree.dbl", &TreeLook::logical},
    {"conceptual", "tree.DBK", &TreeLook::conceptual},
};

}  // namespace

TEST_F(TreeLook, TheBackgroundChosenShowsInTheTreeAndAfterReopening) {
  const TColor green = 0x00A000;
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.side);
    const QString file = defs.path(c.file);
    {
      Shown w = (this->*c.open)(QString(), file);
      QTreeWidget& tree = *w.pane->getTree();
      EXPECT_EQ(PaintedBackground(tree), QColor(Qt::white));
      ChooseTreeBackground(*w.pane, green);
      EXPECT_EQ(w.project->getTreeColor(), green);
      EXPECT_TRUE(w.project->isModified());
      EXPECT_EQ(PaintedBackground(tree), ToQColor(green));
      w.save();
    }
    Shown reopened = (this->*c.open)(file, QString());
    EXPECT_EQ(reopened.project->getTreeColor(), green);
    EXPECT_EQ(PaintedBackground(*reopened.pane->getTree()), ToQColor(green));
  }
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
}
