/*
 * Builds the parts both project documentation exports write into a WordDocument: fixed fonts,
 * labelled texts skipped when blank, section and name headings, the project head and the
 * cardinality texts. ExportDocText and ExportDocWord each take one writer callback and run it
 * against either a text document, saved as Projekt.txt and opened in Notepad, or a document from
 * the current document service that is then shown. The writer sees only the WordDocument
 * interface, so one writer serves both forms.
 */
#include "frame/ProjectDoc.h"

#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/ProjectProperties.h"
#include "frame/TextFileDocument.h"
#include "platform/TextRules.h"

namespace doc {

namespace {
// Each font getter below builds its font once in a function-local static and hands every caller a
// reference to that same object.
DocFont Font(const char* role, int points, bool bold) {
  DocFont f;
  f.role = QString::fromLatin1(role);
  f.points = points;
  f.bold = bold;
  return f;
}
}  // namespace

const DocFont& TitleFont() {
  static const DocFont f = Font("title", 16, true);
  return f;
}
const DocFont& HeadingFont() {
  static const DocFont f = Font("heading", 14, true);
  return f;
}
const DocFont& TextFont() {
  static const DocFont f = Font("text", 11, false);
  return f;
}
const DocFont& NameFont() {
  static const DocFont f = Font("name", 11, false);
  return f;
}

}  // namespace doc

// This is the guard of every Type helper below, so a text of only line breaks or tabs writes
// nothing at all.
bool IsBlank(const QString& text) { return TrimControl(text).isEmpty(); }

void TypeBlock(WordDocument& d, const QString& label, const QString& text, int marks) {
  // Returning here is what keeps the marks away for a blank text; the check inside TypeLabelled
  // alone would skip the lines but still write the marks.
  if (IsBlank(text)) return;
  TypeLabelled(d, label, text);
  for (int i = 0; i < marks; ++i) d.mark();
}

void TypeLabelled(WordDocument& d, const QString& label, const QString& text) {
  if (IsBlank(text)) return;
  d.typeLine(label);
  d.typeLine(text);
}

void TypeNote(WordDocument& d, const QString& label, const QString& text) {
  if (IsBlank(text)) return;
  d.typeLine(label);
  d.typeLine(text);
  // The two empty lines set the note apart from whatever the caller writes next.
  d.typeLine(QString());
  d.typeLine(QString());
}

// Same steps as WordName (new block, line, mark, then font); only the font differs, so a new
// heading kind should keep this order.
void WordSection(WordDocument& d, const QString& title) {
  d.newBlock();
  d.typeLine(title);
  d.mark();
  d.setFont(doc::HeadingFont());
}

void WordName(WordDocument& d, const QString& name) {
  d.newBlock();
  d.typeLine(name);
  d.mark();
  d.setFont(doc::NameFont());
}

void WriteTextHead(WordDocument& d, const ProjectProperties& p, const QString& fileName, const QString& title) {
  d.typeLine(title);
  d.mark();
  d.typeLine(QStringLiteral("Projekt-Name:\t") + p.getProjektName());
  d.typeLine(QStringLiteral("Author:\t") + p.getFirma());
  d.mark();
  d.typeLine(QStringLiteral("Copyright:\t") + p.getCopyright());
  d.typeLine(QStringLiteral("Startdatum:\t") + p.getCreateDate());
  d.typeLine(QStringLiteral("Letzte Änderung:\t") + p.getModifiedDate());
  d.mark();
  d.typeLine(QStringLiteral("Dateiname:\t") + fileName);
  d.mark();
}

// Three blocks: the title set in TitleFont, the heading set in HeadingFont, then the property
// lines with no font set.
void WriteWordHead(WordDocument& d, const ProjectProperties& p, const QString& fileName) {
  d.newBlock();
  d.typeLine(QStringLiteral("Dokumentation des Datenbankprojektes ") + p.getProjektName());
  d.setFont(doc::TitleFont());
  d.mark();

  d.newBlock();
  d.typeLine(QStringLiteral("Projekt-Dokumentation"));
  d.mark();
  d.setFont(doc::HeadingFont());

  d.newBlock();
  d.typeLine(QStringLiteral("Projekt-Name:\t") + p.getProjektName());
  d.typeLine(QStringLiteral("Author:\t") + p.getFirma());
  d.mark();
  d.typeLine(QStringLiteral("Copyright\t") + p.getCopyright());
  d.typeLine(QStringLiteral("Startdatum\t") + p.getCreateDate());
  d.typeLine(QStringLiteral("Letzte Änderung\t") + p.getModifiedDate());
  d.mark();
  d.typeLine(QStringLiteral("Dateiname\t") + fileName);
  d.mark();
}

// Only code 2 reads wideCm: (2, true) gives "cm  :  " and (2, false) gives "cm :"; any code
// outside 0..3 gives an empty string.
QString ParentCardinalityText(int code, bool wideCm) {
  switch (code) {
    case 0:
      return QStringLiteral("c :");
    case 1:
      return QStringLiteral("1 :");
    case 2:
      return wideCm ? QStringLiteral("cm  :  ") : QStringLiteral("cm :");
    case 3:
      return QStringLiteral("m :");
    default:
      return QString();
  }
}

QString ChildCardinalityText(int code) {
  switch (code) {
    case 0:
      return QStringLiteral("c");
    case 1:
      return QStringLiteral("1");
    case 2:
      return QStringLiteral("cm");
    case 3:
      return QStringLiteral("m");
    default:
      return QString();
  }
}

void ShowProjektTxt(const TextFileDocument& text) {
  // The export always goes to the same path, so each text export overwrites the one before.
  const QString path = ProgDir + QStringLiteral("Projekt.txt");
  text.save(path);
  ExecuteFile(QStringLiteral("notepad.exe"), path, ProgDir, 5);
}

namespace {
void WordWarning() { ShowWarningBox(QStringLiteral("Fehler"), QStringLiteral("Word may not be installed")); }
}  // namespace

std::unique_ptr<ShownDocument> WordStart() {
  DocumentService* service = CurrentDocumentService();
  // A missing service and a service that makes no document are handled alike, with the warning and
  // a null result.
  std::unique_ptr<ShownDocument> document = service ? service->newDocument() : nullptr;
  if (!document) {
    WordWarning();
    return nullptr;
  }
  // The opening block and two marks come before anything the caller's writer adds.
  document->newBlock();
  document->mark();
  document->mark();
  return document;
}

void WordEnd(ShownDocument& document) {
  // A false result from show() is the only failure reported here.
  if (!document.show()) WordWarning();
}

void ExportDocText(const std::function<void(WordDocument&)>& write) {
  TextFileDocument text;
  write(text);
  ShowProjektTxt(text);
}

void ExportDocWord(const std::function<void(WordDocument&)>& write) {
  // The document stays owned by this unique_ptr and is released when ExportDocWord returns, after
  // WordEnd has shown it.
  const auto document = WordStart();
  if (!document) return;
  write(*document);
  WordEnd(*document);
}
