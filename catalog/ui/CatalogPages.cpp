/*
 * Builds the catalogue widgets that the model dialog and the definition editor share. It lays out
 * the name-syntax edits as form rows, the domain page with its two radio buttons, the type grid
 * with its heading row, and the reserved-words memo. The builders only create widgets under the
 * given page. ShowTypes and ReservedWordsText fill them from a TypeWordLists through its index
 * getters.
 */
#include "catalog/ui/CatalogPages.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include "catalog/TypeWordLists.h"
#include "frame/ui/TOroGrid.h"
#include "platform/ui/DialogParts.h"

NameSyntaxEdits AddNameSyntaxRows(QWidget* page, QFormLayout* form) {
  // Each call adds one form row, so the order of the calls below is the order on the form.
  auto edit = [&](const char* name, const char* label) {
    auto* e = Named<QLineEdit>(page, name);
    form->addRow(QString::fromUtf8(label), e);
    return e;
  };
  NameSyntaxEdits s;
  s.Bracketbegin = edit("EBracketbegin", "Namensanfang");
  s.Bracketend = edit("EBracketend", "Namensende");
  // Both bracket edits get the same tooltip.
  for (QLineEdit* e : {s.Bracketbegin, s.Bracketend})
    e->setToolTip(QStringLiteral("Eingrenzungszeichen bei allen Namen (Entity, Relation, etc.)"));
  s.Blockcommentbegin = edit("EBlockcommentbegin", "Blockkommentar Anfang");
  s.Blockcommentend = edit("EBlockcommentend", "Blockkommentar Ende");
  s.Linecomment = edit("ELinecomment", "Zeilenkommentar");
  s.Terminator = edit("ETerminator", "Blocktrenner");
  s.Blockterminator = edit("EBlockterminator", "Absatztrenner");
  return s;
}

// The buttons are handed back through the references and neither is checked here, so the caller
// must set the state.
void BuildDomainPage(QWidget* page, QRadioButton*& allowed, QRadioButton*& none) {
  auto* l = new QVBoxLayout(page);
  for (const QString& text : {QStringLiteral("Dieses Dialogfenster erlaubt die Einstellung von Domains"),
                              QStringLiteral("Das sind vorgefertigte Datentypen, die nur einmal definiert werden müssen.")}) {
    auto* label = new QLabel(text, page);
    label->setWordWrap(true);
    l->addWidget(label);
  }
  auto* domains = new QGroupBox(QStringLiteral("Unterstützung von Domains"), page);
  auto* dl = new QVBoxLayout(domains);
  allowed = Named<QRadioButton>(domains, "RDomainsErlaubt");
  allowed->setText(QStringLiteral("Domains werden unterstützt"));
  none = Named<QRadioButton>(domains, "RKeineDomains");
  none->setText(QStringLiteral("Domains werden nicht unterstützt"));
  dl->addWidget(allowed);
  dl->addWidget(none);
  l->addWidget(domains);
  l->addStretch(1);
}

TOroGrid* MakeTypeGrid(QWidget* page) {
  auto* grid = Named<TOroGrid>(page, "GridAttrib");
  grid->setColCount(3);
  grid->setRowCount(2);
  // setCells takes the column, then the row; row 0 holds the headings.
  grid->setCells(0, 0, QStringLiteral("Nr"));
  grid->setCells(1, 0, QStringLiteral("DBS-Datentyp"));
  grid->setCells(2, 0, QStringLiteral("Allgemeiner Datentyp"));
  grid->setColWidths(0, 40);
  return grid;
}

void ShowTypes(TOroGrid& grid, const QLabel* measure, const TypeWordLists& lists, TypeTextSide side) {
  const int n = lists.getDataTypCount();
  // One heading row plus one row a type, numbered from 1.
  grid.setRowCount(n + 1);
  for (int i = 0; i < n; ++i) {
    TDataTyp t;
    lists.getDataTyp(i, t);
    grid.setCells(0, i + 1, QString::number(i + 1));
    grid.setCells(1, i + 1, t.Name);
    grid.setCells(2, i + 1, GeneralTypeText(t.Typ, side));
  }
  grid.AutoSizeColumnsRange(measure, 1, 14);
}

QPlainTextEdit* MakeReservedWordsMemo(QWidget* page) {
  auto* memo = Named<QPlainTextEdit>(page, "MemoReservedWords");
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

QString ReservedWordsText(const TypeWordLists& lists) {
  QStringList words;
  words.reserve(lists.getReservedWordCount());
  for (int i = 0; i < lists.getReservedWordCount(); ++i) {
    QString word;
    lists.getReservedWord(i, word);
    words << word;
  }
  // Lines are joined with no trailing line break, so empty lists give "".
  return words.join(u'\n');
}
