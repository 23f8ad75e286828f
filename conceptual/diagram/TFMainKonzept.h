#pragma once
// The window of one conceptual model: the diagram pane with its menus, the file name and
// caption, saving, the paste of an entity from the clipboard, and what the main window asks of a
// model window.
#include <QList>
#include <QString>

#include "frame/TFSubForm.h"

class QAction;
class QActionGroup;
class QMenu;
class QTimer;

namespace K {

class CProject;
class TK_PEntity;

class TFMainKonzept : public TSubForm {
  Q_OBJECT
 public:
  explicit TFMainKonzept(QWidget* parent = nullptr);
  ~TFMainKonzept() override;

  TK_PEntity* getPanel() const { return Panel; }
  CProject* getProject() const;
  QTimer* getTimer1() const { return Timer1; }
  QActionGroup* getSizeSteps() const { return SizeSteps; }
  const QString& getOwnFileName() const { return FileName; }

  void setShowEntityOption(int viewOption, int typeMode) override;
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
  void MnInsertEntityFromClipboardClick();
  void MnModellEigenschaftenClick();
  // One of the ten relation size steps.
  void SetRelationSizeStep(int step);
  void Timer1Timer();

 private:
  void BuildMenus();

  TK_PEntity* Panel;
  MainInterface* Main = nullptr;
  QString FileName;
  QTimer* Timer1;
  QActionGroup* SizeSteps = nullptr;
};

// The relation size steps of the "Ansicht" menu, in menu order.
const QList<int>& RelationSizeSteps();

}  // namespace K
