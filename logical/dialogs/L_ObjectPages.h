#pragma once
// The frame the generator and sequence dialogs share: three tab panels "Allgemein",
// "Beschreibung", "Zu Erledigen" over a notebook, the two memos on pages 2 and 3 and the button
// row with "&Ok" and "&Abbruch".
#include <QDialog>

class PagedPanels;
class QPlainTextEdit;
class QPushButton;

struct ObjectPages {
  PagedPanels* pages = nullptr;
  QWidget* general = nullptr;  // page 1, for the dialog to fill
  QPlainTextEdit* MBeschreibung = nullptr;
  QPlainTextEdit* MemoToDo = nullptr;
  QPushButton* BnOk = nullptr;
  QPushButton* BnEsc = nullptr;
};

ObjectPages BuildObjectPages(QDialog* dialog);
