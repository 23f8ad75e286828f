#pragma once
// The command line as the main window takes it, after the application has taken Qt's own options.
#include <QStringList>

// "=open" as the first parameter stays as it is; every other parameter is a file name and is made
// absolute against the current folder. Empty parameters stay empty.
QStringList ModelFileParameters(const QStringList& parameters);
