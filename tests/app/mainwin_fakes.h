/*
 * FakeChild builds its own merged menus in the constructor: a File menu with a Ctrl+S save action,
 * plus project and schema menus. Each menu's object name is the child's name plus a suffix, so the
 * tests can tell from the menu bar whose menus are merged. FakeFactory installs itself as the
 * global child-window factory while it lives and clears it on destruction, so only one should
 * exist at a time. Every child it makes writes into the factory's own log. The factory keeps the
 * children in guarded pointers, so a deleted child reads back as null.
 */
#pragma once
// Small model windows for the main-window tests: each records what the main window asks of it
// into a shared log and answers its may-close question from a flag.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStringList>

#include "frame/ui/TSubForm.h"
#include "platform/IOError.h"

class FakeChild final : public TSubForm {
 public:
  FakeChild(std::int32_t kind, const QString& name, QStringList* log) : name_(name), log_(log) {
    setKind(kind);
    setObjectName(name);
    // The object name, for example "K2.Datei", is what MenuBarNames in the tests reads back to see
    // which child's menus sit in the bar.
    fileMenu = addMergedMenu(QStringLiteral("&Datei"), 0, name + QStringLiteral(".Datei"));
    save = fileMenu->addAction(QStringLiteral("&Speichern"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Wiring the action to SaveProject means a Ctrl+S that reaches this child shows up as
    // "SaveProject" in the log.
    connect(save, &QAction::triggered, this, [this] { SaveProject(); });
    fileMenu->addSeparator();
    addMergedMenu(QStringLiteral("&Projekt"), 1, name + QStringLiteral(".Projekt"));
    addMergedMenu(QStringLiteral("&Schema"), 1, name + QStringLiteral(".Schema"));
    // The recent-file entries are put into this child's File menu, where RecentEntries in the
    // tests finds them.
    JoinRecentFiles(fileMenu);
  }
  // Logging on destruction lets tests count deleted children through the "destroyed" lines.
  ~FakeChild() override { Log(QStringLiteral("destroyed")); }

  void setShowEntityOption(int option, int length) override {
    Log(QStringLiteral("setShowEntityOption %1 %2").arg(option).arg(length));
  }
  void setZoom(int percent) override { Log(QStringLiteral("setZoom %1").arg(percent)); }
  QString getFileName() override { return fileName; }
  void SaveProject() override { Log(QStringLiteral("SaveProject")); }
  void CheckDatabase() override { Log(QStringLiteral("CheckDatabase")); }
  void CreateDataBase() override { Log(QStringLiteral("CreateDataBase")); }
  // The log line puts the definition file before the bar and the file name after it, so empty
  // parts leave a double space: a window opened from "/x/a.dbl" logs "Init  | /x/a.dbl".
  void Init(const ChildInit& init) override {
    fileName = init.fileName;
    defFile = init.defFile;
    main = init.main;
    setWindowTitle(fileName.isEmpty() ? QStringLiteral("(noname)") : fileName);
    Log(QStringLiteral("Init ") + init.defFile + QStringLiteral(" | ") + init.fileName);
  }
  // The call is logged before the flags are read. saveFails is checked ahead of mayClose, so a
  // failing save throws even while mayClose is true.
  bool MayClose() override {
    Log(QStringLiteral("MayClose"));
    if (saveFails) throw IOError(QStringLiteral("E/A-Fehler 5"));  // "Ja", then the save failed
    return mayClose;
  }
  void MnNeuzeichnenClick() override { Log(QStringLiteral("MnNeuzeichnenClick")); }

  QString fileName;
  QString defFile;
  // Tests call back into the main window through this interface, exactly as the real child would.
  MainInterface* main = nullptr;
  bool mayClose = true;
  bool saveFails = false;
  QMenu* fileMenu;
  QAction* save;

 private:
  // Each line is prefixed with the name and a space, which is what LogOf in the tests strips off
  // again.
  void Log(const QString& what) { log_->append(name_ + QStringLiteral(" ") + what); }
  QString name_;
  QStringList* log_;
};

// Makes FakeChild windows named L1, K2, L3, ... in the order of creation.
class FakeFactory final : public ChildWindowFactory {
 public:
  // Both kinds can be made by default; passing false makes CanCreate refuse that kind.
  explicit FakeFactory(bool konzept = true, bool logisch = true) : konzept_(konzept), logisch_(logisch) {
    InstallChildWindowFactory(this);
  }
  ~FakeFactory() override { InstallChildWindowFactory(nullptr); }
  bool CanCreate(std::int32_t kind) const override {
    return (kind == TSubForm::kKonzept && konzept_) || (kind == TSubForm::kLogisch && logisch_);
  }
  // A refused kind returns nullptr without using up a number. made_ is pre-incremented and shared
  // by both kinds, so a conceptual window followed by a logical one gives K1 and then L2.
  TSubForm* Create(std::int32_t kind) override {
    if (!CanCreate(kind)) return nullptr;
    const QString name = (kind == TSubForm::kKonzept ? QStringLiteral("K") : QStringLiteral("L")) + QString::number(++made_);
    auto* child = new FakeChild(kind, name, &log);
    created.append(child);
    return child;
  }
  QStringList log;
  // The QPointer entries turn null once their child is deleted, which lets tests check for
  // deletion.
  QList<QPointer<FakeChild>> created;

 private:
  bool konzept_;
  bool logisch_;
  int made_ = 0;
};
