#pragma once
// What the documentation exports of both model kinds share: the fonts of the document, the
// blank rule, and starting and ending the two forms.
#include <QString>
#include <functional>
#include <memory>

#include "platform/Document.h"

class ProjectProperties;
class TextFileDocument;

namespace doc {
const DocFont& TitleFont();    // 16 points, bold
const DocFont& HeadingFont();  // 14 points, bold
const DocFont& TextFont();     // 11 points
const DocFont& NameFont();     // 11 points
}  // namespace doc

// Nothing left after trimming blanks and control characters off both ends.
bool IsBlank(const QString& text);

// The label, the text and then the marks; nothing at all when the text is blank.
void TypeBlock(WordDocument& d, const QString& label, const QString& text, int marks);

// The label and the text on two lines; nothing when the text is blank.
void TypeLabelled(WordDocument& d, const QString& label, const QString& text);
// The label, the text and two empty lines; nothing when the text is blank.
void TypeNote(WordDocument& d, const QString& label, const QString& text);
// In the word form: a section's title in the heading font.
void WordSection(WordDocument& d, const QString& title);
// In the word form: an object's name on its own block, then the name font.
void WordName(WordDocument& d, const QString& name);

// The opening both kinds of project write, up to the file name's line and its mark: in the text
// form under the given title, in the word form with the title and heading blocks and their fonts.
void WriteTextHead(WordDocument& d, const ProjectProperties& p, const QString& fileName, const QString& title);
void WriteWordHead(WordDocument& d, const ProjectProperties& p, const QString& fileName);

// The texts of a relation's cardinality codes: 0 "c", 1 "1", 2 "cm", 3 "m", any other "". The
// parent's text ends with its colon, set wide for code 2 in the logical export.
QString ParentCardinalityText(int code, bool wideCm);
QString ChildCardinalityText(int code);

// Saves the text as "Projekt.txt" in the program folder and opens it in the editor. A failed
// save raises the I/O error and opens nothing.
void ShowProjektTxt(const TextFileDocument& text);

// A new document after its new block and two marks; none, after the warning, when no document
// can be made.
std::unique_ptr<ShownDocument> WordStart();
// Shows the document; the warning when it cannot be written or opened.
void WordEnd(ShownDocument& document);

// The two exports of a project: write fills the text form, then shown as "Projekt.txt", or the
// word form between WordStart and WordEnd.
void ExportDocText(const std::function<void(WordDocument&)>& write);
void ExportDocWord(const std::function<void(WordDocument&)>& write);
