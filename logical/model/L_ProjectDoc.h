#pragma once
// The documentation of a logical project: the text form ("Projekt.txt") and the word-processor
// form, both written through the document interface.
#include <QString>
#include <QStringList>
#include <cstdint>

class WordDocument;

namespace L {

class CAttrib;
class CProject;

enum class DocForm { Text, Word };

// The lines that describe the column's type in that form; none, after the error box, for a
// type code without lines.
QStringList DocTypeLines(const CAttrib& attrib, DocForm form);

void WriteDocText(const CProject& project, WordDocument& document);
void WriteDocWord(const CProject& project, WordDocument& document);

}  // namespace L
