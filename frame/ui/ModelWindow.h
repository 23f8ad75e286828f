#pragma once
// What both model windows share: the pane filling the window, the redraw timer, the file name
// and caption, the File, Projekt and Schema menus, closing the project and the picture export.
// A window adds its own menus between Projekt and Schema and supplies what its project does.
#include <QString>
#include <exception>
#include <functional>

#include "frame/ui/TSubForm.h"

class QTimer;

class TModelWindow : public TSubForm {
  Q_OBJECT
 public:
  explicit TModelWindow(QWidget* parent = nullptr);
  ~TModelWindow() override;

  QTimer* getTimer1() const { return Timer1; }
  const QString& getOwnFileName() const { return FileName; }

  // Saves as "&Speichern" does; a model never saved is brought to the front first, as the save
  // dialog that asks for its name does not say which model it is.
  void SaveProject() override;

  // Menu commands, named after their components.
  void MnCloseProjectClick();
  virtual void MnSpeichernClick() = 0;
  // A cancelled save dialog changes nothing, the caption included.
  void MnSpeichernUnterClick();
  void MnExportalsBildClick();
  void Timer1Timer();

 protected:
  // The pane fills the window.
  void SetPane(QWidget* pane);
  // The File menu; openName names the item that opens a logical model.
  void BuildFileMenu(const QString& openName);
  void BuildProjectMenu();
  void BuildSchemaMenu(const QString& createCaption, const QString& createHint);
  // Takes the main window, then starts a new model or reads the file. A file that cannot be read
  // leaves the window without a file name, so a save asks for one; when nothing of it can be
  // worked with (kept answers false after a read that raised) the window is no longer usable.
  // Gives the read's failure, for the caller to raise once the window is set up.
  [[nodiscard]] std::exception_ptr OpenModel(const ChildInit& init, const std::function<void()>& newModel,
                                             const std::function<bool(const QString&)>& load,
                                             const std::function<bool()>& kept);
  // The file name and caption after a save under that name.
  void ShowSavedAs(const QString& fileName);

  // True while the project has no file name of its own, so a save asks for one.
  virtual bool isNoName() const = 0;

  // What the shared menus ask of the window's pane and project.
  // The project's "Speichern unter": true when it saved, under fileName.
  virtual bool SaveProjectAs(QString& fileName) = 0;
  virtual void ShowProjectProperties() = 0;
  virtual void ExportPicture() = 0;
  virtual void ExportNachWinword() = 0;
  virtual void ExportNachNotepad() = 0;

  MainInterface* Main = nullptr;
  QString FileName;
  QTimer* Timer1;
};
