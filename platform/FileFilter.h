#pragma once
// File-dialog filters written as "Text|pattern;pattern|Text|pattern|" become Qt's
// "Text (pattern pattern);;Text (pattern)". Each pattern is offered in both spellings of its
// extension, and "*.*" means every file.
#include <QString>

QString QtFileFilter(const QString& vclFilter);
