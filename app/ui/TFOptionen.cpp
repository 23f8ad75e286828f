/*
 * The dialog fills three path edits from the globals DBSDir, DefDir and ProgDir when it is built,
 * and only the data edit can be typed into. The folder button goes through chooseFolder, which by
 * default runs TFVerz, and writes the answer into the data edit. On Ok, the data folder and then
 * the definition folder are each checked, created if missing, and stored with a trailing backslash
 * in their global and in the registry under kRegKey. A folder that still cannot be found stops the
 * dialog with a warning. Prepare sets the note and the height, so it must run before exec, as
 * Execute does.
 */
#include "app/ui/TFOptionen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/Records.h"
#include "app/ui/TFVerz.h"
#include "platform/Guard.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/DialogParts.h"

namespace {
// The height the dialog loses when the note is hidden: 307 with the note, 307 - 40 = 267 without.
constexpr int kNoteHeight = 40;
}

TFOptionen::TFOptionen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FOptionen"));
  setWindowTitle(QStringLiteral("Anzeige der Pfade des Programms"));
  SetFormColor(this, 0xC9FAF8);

  LPathNoExists = new QLabel(QStringLiteral("Bitte geben Sie einen gültigen Pfad für die Projektdaten ein"), this);
  LPathNoExists->setObjectName(QStringLiteral("LPathNoExists"));
  LPathNoExists->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  LPathNoExists->setFixedHeight(19);

  GroupBox1 = new QGroupBox(QStringLiteral("Dateien / Pfade "), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
  auto* grid = new QGridLayout(GroupBox1);
  // Each row puts its caption in grid column 0 and its edit in column 1, which leaves column 2
  // free for the folder button on row 0.
  auto addRow = [&](int row, const QString& labelName, const QString& caption, const QString& editName, bool readOnly) {
    auto* label = new QLabel(caption, GroupBox1);
    label->setObjectName(labelName);
    label->setStyleSheet(QStringLiteral("color: palette(window-text);"));
    auto* edit = new QLineEdit(GroupBox1);
    edit->setObjectName(editName);
    if (readOnly) MakeReadOnlyField(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
  };
  E_Datapath = addRow(0, QStringLiteral("Label1"), QStringLiteral("Datenpfad"), QStringLiteral("E_Datapath"), false);
  BnDBSOeffnen = new QToolButton(GroupBox1);
  BnDBSOeffnen->setObjectName(QStringLiteral("BnDBSOeffnen"));
  BnDBSOeffnen->setAutoRaise(true);
  BnDBSOeffnen->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  BnDBSOeffnen->setToolTip(QStringLiteral("Datenbank auswählen"));
  grid->addWidget(BnDBSOeffnen, 0, 2);
  E_Defpath = addRow(1, QStringLiteral("Label2"), QStringLiteral("Def-Pfad"), QStringLiteral("E_Defpath"), true);
  E_Programmpfad = addRow(2, QStringLiteral("Label3"), QStringLiteral("Programmpfad"), QStringLiteral("E_Programmpfad"), true);

  BnOkay = NamedButton(this, "BnOkay", QStringLiteral("&Ok"));
  BnAbbruch = NamedButton(this, "BnAbbruch", QStringLiteral("Abbruch"));
  QHBoxLayout* buttons = ButtonRow({BnOkay, BnAbbruch});

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LPathNoExists);
  layout->addWidget(GroupBox1);
  layout->addStretch(1);
  layout->addLayout(buttons);
  setFixedSize(672, 307);

  OnClick(BnOkay, this, &TFOptionen::BnOkayClick);
  OnClick(BnAbbruch, this, &TFOptionen::BnAbbruchClick);
  OnClick(BnDBSOeffnen, this, &TFOptionen::BnDBSOeffnenClick);

  // The default chooser is a modal TFVerz started at the given folder. Its GetPath is "" after a
  // cancel, and BnDBSOeffnenClick treats that as no change.
  chooseFolder = [](QWidget* parent, const QString& start) {
    TFVerz chooser(parent);
    chooser.Execute(start, true);
    return chooser.GetPath();
  };

  // chosenPath_ starts at the current data folder, so the first chooser opens there.
  chosenPath_ = DBSDir;
  E_Datapath->setText(DBSDir);
  E_Defpath->setText(DefDir);
  E_Programmpfad->setText(ProgDir);
}

void TFOptionen::Prepare(bool withNote) {
  mode_ = withNote;
  LPathNoExists->setVisible(withNote);
  setFixedSize(672, withNote ? 307 : 307 - kNoteHeight);
}

int TFOptionen::Execute(bool withNote) {
  Prepare(withNote);
  return exec();
}

void TFOptionen::BnOkayClick() {
  const QString data = E_Datapath->text();
  // The existence check runs twice: the first decides whether to create the folder, and the second
  // catches a creation that failed, so nothing is stored for a folder that still cannot be found.
  if (!DirectoryExistsByChDir(data)) ForceDirectoryPath(data);
  if (!DirectoryExistsByChDir(data)) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Das eingegebene Daten-Verzeichnis konnte nicht angelegt werden"));
    return;
  }
  // The data folder is stored before the definition folder is checked, so a failure on the
  // definition folder leaves the new data folder already kept in DBSDir and the registry while the
  // dialog stays open.
  DBSDir = AddTrailingBackslash(data);
  WriteRegString(kRegKey, QStringLiteral("DataPath"), DBSDir);

  const QString def = E_Defpath->text();
  if (!DirectoryExistsByChDir(def)) ForceDirectoryPath(def);
  if (!DirectoryExistsByChDir(def)) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Das eingegebene Def-Verzeichnis konnte nicht angelegt werden"));
    return;
  }
  DefDir = AddTrailingBackslash(def);
  WriteRegString(kRegKey, QStringLiteral("DefPath"), DefDir);
  accept();
}

void TFOptionen::BnAbbruchClick() { reject(); }

void TFOptionen::BnDBSOeffnenClick() {
  // The chooser starts from chosenPath_, the last folder chosen, not from any text typed into the
  // edit, so a second click resumes where the first ended.
  const QString path = chooseFolder(this, chosenPath_);
  if (path.isEmpty()) return;
  chosenPath_ = path;
  E_Datapath->setText(path);
}
