#pragma once
// Check conditions that follow their columns when the columns are named anew.
#include <QHash>
#include <QString>

namespace L {

// The check condition with every word that names a renamed column (case ignored) replaced by
// its new name; text in apostrophes stays as typed. columnOf maps the folded old names to the
// new ones.
QString RenamedInCheck(const QString& condition, const QHash<QString, QString>& columnOf);

}  // namespace L
