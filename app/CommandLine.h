#pragma once
// The command line as the main window takes it, after the application has taken Qt's own options.
#include <QStringList>

// "=open" as the first parameter stays as it is; every other parameter is a file name and is made
// absolute against the current folder. Empty parameters stay empty.
QStringList ModelFileParameters(const QStringList& parameters);

// The parameters argv[1..argc-1] as file names: bytes that are not UTF-8 (a Latin-1 name) are
// kept so that the name still reaches its file (platform/NativeName.h).
QStringList CommandLineArguments(int argc, const char* const* argv);
