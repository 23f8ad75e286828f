#pragma once
#include <QString>

namespace tempdir {

// <QDir::tempPath()>/quandrel-<user id>/, created with mode 0700 and checked to be the user's
// own real folder. Throws IOError when no such folder can be had.
QString UserTempDir();

// Creates a new empty file "<folder><prefix><n><extension>" exclusively, n the smallest free
// number from 0, and returns its full name. Throws IOError when the folder cannot be used.
QString CreateNumberedFile(const QString& folder, const QString& prefix, const QString& extension);

}  // namespace tempdir
