#pragma once
// The window of one logical model: the diagram pane with its menus, the file name and caption,
// saving, the copy and paste of tables through the clipboard, and what the main window asks of
// a model window.
#include <QString>

#include "frame/TFSubForm.h"

class QAction;
class QMenu;
class QTimer;

namespace L {

class CProject;
class TL_PEntity;

class TFMainLogisches : public TSubForm {
  Q_OBJECT
 public:
  explicit TFMainLogisches(QWidget* parent = nullptr);
  ~TFMainLogisches() override;

  TL_PEntity* getPanel() const { return Panel; }
  CProject* getProject() const;
  QTimer* getTimer1() const { return Timer1; }
  const QString& getOwnFileName() const { return FileName; }

  void setShowEntityOption(int viewOption, int nameLength) override;
  void setZoom(int percent) override;
  QString getFileName() override;
  void SaveProject() override;
  void CheckDatabase() override;
  void CreateDataBase() override;
  void Init(const ChildInit& init) override;
  bool MayClose() override;
  void MnNeuzeichnenClick() override;

  // Menu commands, named after their components.
  void MnCloseProjectClick();
  void MnSpeichernClick();
  void MnSpeichernUnterClick();
  void MnExportalsBildClick();
  void MnKopierenAllerEntitiesClick();
  void MnInsertEntityFromClipboardClick();
  void MnModellEigenschaftenClick();
  void MnDomainClick();
  // Enables the insert menu's items by the target system's options.
  void UpdateInsertMenu();
  void Timer1Timer();

 private:
  QAction* Command(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                   const std::function<void()>& work, const QKeySequence& shortcut = {});
  void BuildMenus();

  TL_PEntity* Panel;
  MainInterface* Main = nullptr;
  QString FileName;
  QTimer* Timer1;
  QMenu* InsertMenu = nullptr;
  QAction* InsertGenerator = nullptr;
  QAction* InsertSequenz = nullptr;
  QAction* Domain = nullptr;
};

// Makes the logical model windows for the main window.
class LogicalWindowFactory : public ChildWindowFactory {
 public:
  bool CanCreate(std::int32_t kind) const override { return kind == TSubForm::kLogisch; }
  TSubForm* Create(std::int32_t kind) override;
};

}  // namespace L
