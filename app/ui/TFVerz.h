#pragma once
// The folder chooser: a path edit above a folder tree, and a command to create a new folder.
#include <QDialog>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

class TFVerz : public QDialog {
  Q_OBJECT
 public:
  explicit TFVerz(QWidget* parent = nullptr);

  // Shows the dialog modally, starting at the deepest existing folder on the way to start.
  void Execute(const QString& start, bool renameEnabled);
  // The part of Execute before the dialog shows.
  void Prepare(const QString& start, bool renameEnabled);
  // The chosen path; "" after "Abbruch" or the title bar's close.
  QString GetPath() const { return path_; }
  // The folder the tree shows as current.
  QString currentFolder() const;

  void BnOkayClick();
  void BnAbbruchClick();
  void BnNeuerOrdnerClick();
  void VerzBoxChange();

 private:
  void GoTo(const QString& folder);
  void KeepTargetInView();
  void showEvent(QShowEvent* event) override;

  QString path_;
  // The folder the chooser was sent to, kept in view while the tree is still being read; "" once
  // the user moves on.
  QString target_;
  QLabel* Label2;
  QLineEdit* EVerz;
  QLabel* Label3;
  QTreeView* VerzBox;
  QFileSystemModel* folders_;
  QPushButton* BnOkay;
  QPushButton* BnAbbruch;
  QPushButton* BnNeuerOrdner;
  QPushButton* BnUmbenennen;
  QPushButton* BnLoeschen;
};
