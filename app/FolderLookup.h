#pragma once
// The folder chooser's path lookup, free of widgets.
#include <QString>

// The 1-based position of the n-th "/" of the path; 0 when it has fewer.
int PosNthBackslash(const QString& path, int n);

// The deepest existing folder along the path: the whole path when it is a folder, else the
// longest run of leading folders that exist one after the other, else the root "/". "" for a
// path that does not begin at the root.
QString BestimmePfad(const QString& path);
