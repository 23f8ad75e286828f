#pragma once
// The window of one conceptual model: the diagram pane with its menus, the file name and
// caption, saving, the paste of an entity from the clipboard, and what the main window asks of a
// model window.
#include <QList>
#include <QString>

#include "frame/ui/ModelWindow.h"

class QAction;
class QActionGroup;
class QMenu;

namespace K {

class CProject;
class TK_PEntity;

class TFMainKonzept : public TModelWindow {
  Q_OBJECT
 public:
  explicit TFMainKonzept(QWidget* parent = nullptr);
  ~TFMainKonzept() override;

  TK_PEntity* getPanel() const { return Panel; }
  CProject* getProject() const;
  QActionGroup* getSizeSteps() const { return SizeSteps; }

  void setShowEntityOption(int viewOption, int nameLength) override;
  void setZoom(int percent) override;
  QString getFileName() override;
  void CheckDatabase() override;
  void CreateDataBase() override;
  void Init(const ChildInit& init) override;
  bool MayClose() override;
  void MnNeuzeichnenClick() override;

  // Menu commands, named after their components.
  void MnSpeichernClick() override;
  void MnInsertEntityFromClipboardClick();
  void MnModellEigenschaftenClick();
  // One of the ten relation size steps.
  void SetRelationSizeStep(int step);

 protected:
  bool isNoName() const override;
  bool SaveProjectAs(QString& fileName) override;
  void ShowProjectProperties() override;
  void ExportPicture() override;
  void ExportNachWinword() override;
  void ExportNachNotepad() override;

 private:
  void BuildMenus();

  TK_PEntity* Panel;
  QActionGroup* SizeSteps = nullptr;
};

// The relation size steps of the "Ansicht" menu, in menu order.
const QList<int>& RelationSizeSteps();

}  // namespace K
