/*
 * Builds the frame that the generator and sequence dialogs share. It is a paged panel with three
 * pages. Pages two and three each hold one memo that fills the page from edge to edge, and an
 * Ok/Abbruch button row sits under the pages.
 */
#include "logical/dialogs/L_ObjectPages.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/ui/DialogParts.h"
#include "platform/ui/PagedPanels.h"

namespace {

// The memo sits alone in a margin-free layout, so it takes the whole page.
QPlainTextEdit* PageMemo(QWidget* page, const char* name) {
  auto* memo = Named<QPlainTextEdit>(page, name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo);
  return memo;
}

}  // namespace

// The notebook gets stretch 1 and takes all extra height. Page 1 is left empty for the caller to
// fill through general.
ObjectPages BuildObjectPages(QDialog* dialog) {
  ObjectPages f;
  f.pages = new PagedPanels(QStringLiteral("Notebook1"), dialog);
  f.general = f.pages->addPage(QStringLiteral("PanelBn1"), QStringLiteral("Allgemein"));
  f.MBeschreibung = PageMemo(f.pages->addPage(QStringLiteral("PanelBn2"), QStringLiteral("Beschreibung")),
                             "MBeschreibung");
  f.MemoToDo = PageMemo(f.pages->addPage(QStringLiteral("PanelBn3"), QStringLiteral("Zu Erledigen")), "MemoToDo");
  f.BnOk = NamedButton(dialog, "BnOk", QStringLiteral("&Ok"));
  f.BnEsc = NamedButton(dialog, "BnEsc", QStringLiteral("&Abbruch"));
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(f.pages, 1);
  layout->addLayout(ButtonRow({f.BnOk, f.BnEsc}));
  return f;
}
