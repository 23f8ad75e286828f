#pragma once
// The two text rules names share everywhere: the fold that compares and sorts names without
// regard to the case of ASCII letters, and the trim of blanks and control characters.
#include <QByteArray>
#include <QString>

// a-z turned to A-Z; every other character stays, so "_" sorts after the letters and ä, š keep
// their case.
QString FoldAsciiCase(const QString& text);

// The key names are sorted and compared by: their Windows-1252 bytes with a-z turned to A-Z.
// QByteArray compares bytes unsigned, as the code page orders them ("_" < "€" < "Š").
QByteArray FoldedSortKey(const QString& text);

// Orders two names by their keys; names whose keys are equal are equivalent, so a stable sort
// keeps their order.
bool FoldedLess(const QString& a, const QString& b);

// Blanks and control characters (everything up to U+0020) off both ends.
QString TrimControl(const QString& text);
