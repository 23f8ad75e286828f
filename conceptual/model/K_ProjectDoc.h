#pragma once
// The documentation of a conceptual project: the text form ("Projekt.txt") and the
// word-processor form, both written through the document interface.
#include <QString>

class WordDocument;

namespace K {

class CAttrib;
class CProject;

// The type line of the attribute; "" after the error box for a code without one. wordExport
// picks the box text of the word-processor export.
QString DocTypeLine(const CAttrib& attrib, bool wordExport);

void WriteDocText(const CProject& project, WordDocument& document);
void WriteDocWord(const CProject& project, WordDocument& document);

}  // namespace K
