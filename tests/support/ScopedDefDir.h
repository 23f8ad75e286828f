/*
 * Points DefDir at a new temporary folder under the test root and puts the earlier value back on
 * destruction; the helpers resolve names against DefDir itself, not dir_, so they follow any later
 * change to it.
 */
#pragma once
// A fresh, empty definition folder for one test: DefDir points at it while the object lives.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "frame/Records.h"
#include "support/TestEnvironment.h"

class ScopedDefDir {
 public:
  ScopedDefDir() : dir_(TestEnvironment::Root() + "tmp/def-XXXXXX"), previous_(DefDir) {
    DefDir = dir_.path() + QLatin1Char('/');
  }
  // The body restores DefDir first; dir_'s own destructor then removes the folder and everything
  // in it.
  ~ScopedDefDir() { DefDir = previous_; }
  ScopedDefDir(const ScopedDefDir&) = delete;
  ScopedDefDir& operator=(const ScopedDefDir&) = delete;

  QString path(const QString& name) const { return DefDir + name; }
  // An open failure is ignored here, and read returns an empty array for a missing or unreadable
  // file.
  void write(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }
  QByteArray read(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  bool exists(const QString& name) const { return QFile::exists(path(name)); }
  QStringList files() const { return QDir(DefDir).entryList(QDir::Files, QDir::Name); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};
