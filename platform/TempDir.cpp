#include "platform/TempDir.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/IOError.h"

namespace tempdir {

QString UserTempDir() {
  const QString path = QDir::tempPath() + QStringLiteral("/quandrel-%1").arg(::getuid());
  // No trailing slash here: lstat must see a link as a link.
  const QByteArray native = QFile::encodeName(path);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) throw IOError::Code(errno);
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) throw IOError::Code(errno);
  // A folder planted by someone else, or a link, is not ours to use.
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) throw IOError::Code(5);
  if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) throw IOError::Code(errno);
  return path + QLatin1Char('/');
}

QString CreateNumberedFile(const QString& folder, const QString& prefix, const QString& extension) {
  for (int n = 0; n < 1000000; ++n) {
    const QString name = folder + prefix + QString::number(n) + extension;
    const QByteArray native = QFile::encodeName(name);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST) throw IOError::Code(errno);
  }
  throw IOError::Code(17);
}

}  // namespace tempdir
