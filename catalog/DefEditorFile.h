#pragma once
// A definition file as the definition editor reads and writes it. Unlike the catalogue's reader
// it keeps everything as written: type names with their case and blanks, option values after
// their "=" untrimmed, "#13" and "#10" as text. A code line that is no code name reads as
// "T_STRING".
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "catalog/BuiltInDefinitions.h"

namespace catalog {

class DefTextReader;

// Raises IOError when line 1, 19 or 22 holds no whole number. A sequence value that is no whole
// number is reported ("Fehler" / "Fehlerhafter Eintrag in Sequenz") and read as 0. Reading stops
// at the end of the file wherever it is.
DefinitionContent ReadEditorDefinition(DefTextReader& r);
// fileName, when given, is named in the read error.
DefinitionContent ReadEditorDefinition(const QByteArray& bytes, const QString& fileName = {});

// The file's lines: the count line with its comment, the end line of nine X and an empty line.
QStringList EditorDefinitionLines(DefinitionContent content);

// Writes the definition into the definition folder in one safe step, as name + ".def", or as name
// where it already ends in ".def" in any case; a file of that name in any case is overwritten. Raises IOError when it cannot be written.
void SaveEditorDefinition(const QString& folder, const QString& name, const DefinitionContent& content);

}  // namespace catalog
