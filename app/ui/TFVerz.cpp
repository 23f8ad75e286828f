/*
 * The chooser shows a QFileSystemModel limited to folders (hidden ones included, without . and ..)
 * rooted at "/", in a tree that shows only the name column. Changing the current tree item copies
 * its path into the path edit. Prepare clears the previous result and asks BestimmePfad for a
 * folder for the start path; if it gets one, GoTo selects it and records it in target_. The model
 * reads folders in the background, so queued handlers for its load, insert and layout signals keep
 * scrolling back to target_ until the current item differs from it. Ok returns the edit's text;
 * Abbruch returns "". renameEnabled only sets the enabled state of a button that stays hidden.
 */
#include "app/ui/TFVerz.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/FolderLookup.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "platform/Guard.h"

TFVerz::TFVerz(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FVerz"));
  setWindowTitle(QStringLiteral("Verzeichnis wählen"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  Label2 = new QLabel(QStringLiteral("&Pfad"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  EVerz = new QLineEdit(this);
  EVerz->setObjectName(QStringLiteral("EVerz"));
  Label2->setBuddy(EVerz);

  Label3 = new QLabel(QStringLiteral("&Verzeichnisse"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  folders_->setRootPath(QStringLiteral("/"));
  VerzBox = new QTreeView(this);
  VerzBox->setObjectName(QStringLiteral("VerzBox"));
  VerzBox->setModel(folders_);
  // Column 0 holds the folder name; the other model columns and the header are hidden so the tree
  // shows names only.
  for (int c = 1; c < folders_->columnCount(); ++c) VerzBox->hideColumn(c);
  VerzBox->header()->hide();
  VerzBox->setMinimumSize(297, 313);
  Label3->setBuddy(VerzBox);

  BnOkay = new QPushButton(QStringLiteral("&Ok"), this);
  BnOkay->setObjectName(QStringLiteral("BnOkay"));
  BnOkay->setAutoDefault(false);
  BnAbbruch = new QPushButton(QStringLiteral("Abbruch"), this);
  BnAbbruch->setObjectName(QStringLiteral("BnAbbruch"));
  BnAbbruch->setAutoDefault(false);
  BnNeuerOrdner = new QPushButton(QStringLiteral("&Neuer Ordner"), this);
  BnNeuerOrdner->setObjectName(QStringLiteral("BnNeuerOrdner"));
  BnNeuerOrdner->setAutoDefault(false);
  BnUmbenennen = new QPushButton(QStringLiteral("&Umbenennen"), this);
  BnUmbenennen->setObjectName(QStringLiteral("BnUmbenennen"));
  BnUmbenennen->hide();
  BnLoeschen = new QPushButton(QStringLiteral("&Löschen"), this);
  BnLoeschen->setObjectName(QStringLiteral("BnLoeschen"));
  BnLoeschen->hide();

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(BnOkay);
  buttons->addWidget(BnAbbruch);
  buttons->addSpacing(12);
  buttons->addWidget(BnNeuerOrdner);
  buttons->addWidget(BnUmbenennen);
  buttons->addWidget(BnLoeschen);
  buttons->addStretch(1);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label2, 0, 0);
  grid->addWidget(EVerz, 1, 0, 1, 2);
  grid->addWidget(Label3, 2, 0);
  grid->addWidget(VerzBox, 3, 0);
  grid->addLayout(buttons, 3, 1);

  // On a screen taller than 485 pixels the dialog grows from 453 to 553 pixels, and the tree gets
  // the extra 100 pixels (313 to 413).
  int height = 453;
  if (const QScreen* screen = this->screen(); screen && screen->geometry().height() > 485) {
    height += 100;
    VerzBox->setMinimumHeight(413);
  }
  setFixedSize(435, height);
  EVerz->setFocus();

  connect(BnOkay, &QPushButton::clicked, this, [this] { Guarded([this] { BnOkayClick(); }); });
  connect(BnAbbruch, &QPushButton::clicked, this, [this] { Guarded([this] { BnAbbruchClick(); }); });
  connect(BnNeuerOrdner, &QPushButton::clicked, this, [this] { Guarded([this] { BnNeuerOrdnerClick(); }); });
  connect(VerzBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { Guarded([this] { VerzBoxChange(); }); });
  // The tree reads folders in the background: rows that arrive above the target push it out of
  // view, so it is brought back after each change until the user moves on.
  const auto keep = [this] { KeepTargetInView(); };
  // Queued connections run KeepTargetInView from the event loop, after the model and the view have
  // finished handling the change.
  connect(folders_, &QFileSystemModel::directoryLoaded, this, keep, Qt::QueuedConnection);
  connect(folders_, &QAbstractItemModel::rowsInserted, this, keep, Qt::QueuedConnection);
  connect(folders_, &QAbstractItemModel::layoutChanged, this, keep, Qt::QueuedConnection);
}

void TFVerz::Prepare(const QString& start, bool renameEnabled) {
  // path_ is cleared first, so a reused dialog that is then closed from the title bar returns ""
  // even after an earlier Ok.
  path_.clear();
  BnUmbenennen->setEnabled(renameEnabled);
  // Linux names are case-sensitive: the start path is kept as given.
  EVerz->setText(start);
  if (start.isEmpty()) return;
  const QString found = BestimmePfad(start);
  // GoTo makes the folder current, which triggers VerzBoxChange and overwrites the edit with the
  // found folder. Setting the text again keeps the start path as given, for example a deeper
  // folder that does not exist yet.
  if (!found.isEmpty()) GoTo(found);
  EVerz->setText(start);
}

void TFVerz::Execute(const QString& start, bool renameEnabled) {
  Prepare(start, renameEnabled);
  exec();
}

QString TFVerz::currentFolder() const { return folders_->filePath(VerzBox->currentIndex()); }

void TFVerz::GoTo(const QString& folder) {
  // The path is looked up without its trailing backslash. A path the model cannot find gives an
  // invalid index, and then the tree and target_ stay as they were.
  const QModelIndex index = folders_->index(RemoveTrailingBackslash(folder));
  if (!index.isValid()) return;
  VerzBox->setCurrentIndex(index);
  VerzBox->expand(index);
  target_ = folders_->filePath(index);
  KeepTargetInView();
}

void TFVerz::KeepTargetInView() {
  if (target_.isEmpty()) return;
  // Once the current item is no longer the target, the user has moved on: target_ is dropped and
  // later model signals stop scrolling.
  if (currentFolder() != target_) {
    target_.clear();
    return;
  }
  VerzBox->scrollTo(VerzBox->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TFVerz::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The scroll is repeated once the dialog is shown, so the target is centred in the view at its
  // shown size.
  KeepTargetInView();
}

void TFVerz::VerzBoxChange() { EVerz->setText(currentFolder()); }

void TFVerz::BnOkayClick() {
  // The result is the edit's text, not the tree's current folder, so a typed path is returned as
  // typed even when it does not exist.
  path_ = EVerz->text();
  accept();
}

void TFVerz::BnAbbruchClick() {
  path_.clear();
  reject();
}

void TFVerz::BnNeuerOrdnerClick() {
  const QString name = InputText(QStringLiteral("Name"), QStringLiteral("Neuer Ordner"), QString());
  if (name.isEmpty()) return;
  // The new folder goes inside the folder named in the edit. A folder of that name that already
  // exists counts as success and is simply selected; mkdir creates only the last level.
  const QString folder = AddTrailingBackslash(EVerz->text()) + name;
  if (!DirectoryExistsByChDir(folder) && !QDir().mkdir(folder)) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Fehler beim Anlegen des Verzeichnisses!\r\n") + folder);
    return;
  }
  GoTo(folder);
  // Setting the text after GoTo also covers the case where GoTo found no index and the tree did
  // not move.
  EVerz->setText(folder);
}
