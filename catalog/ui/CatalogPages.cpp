#include "catalog/ui/CatalogPages.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/DialogParts.h"

NameSyntaxEdits AddNameSyntaxRows(QWidget* page, QFormLayout* form) {
  auto edit = [&](const char* name, const char* label) {
    auto* e = Named<QLineEdit>(page, name);
    form->addRow(QString::fromUtf8(label), e);
    return e;
  };
  NameSyntaxEdits s;
  s.Bracketbegin = edit("EBracketbegin", "Namensanfang");
  s.Bracketend = edit("EBracketend", "Namensende");
  for (QLineEdit* e : {s.Bracketbegin, s.Bracketend})
    e->setToolTip(QStringLiteral("Eingrenzungszeichen bei allen Namen (Entity, Relation, etc.)"));
  s.Blockcommentbegin = edit("EBlockcommentbegin", "Blockkommentar Anfang");
  s.Blockcommentend = edit("EBlockcommentend", "Blockkommentar Ende");
  s.Linecomment = edit("ELinecomment", "Zeilenkommentar");
  s.Terminator = edit("ETerminator", "Blocktrenner");
  s.Blockterminator = edit("EBlockterminator", "Absatztrenner");
  return s;
}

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
