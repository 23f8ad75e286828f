#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/NativeName.h"

IOError WriteFailure(const QIODevice& device) {
  // A write that got part of its bytes out before the disk was full keeps no reason in the
  // device ("Unbekannter Fehler"); the system's is still in errno.
  const int error = errno;
  const auto* file = qobject_cast<const QFileDevice*>(&device);
  return IOError::OnFile(101, file ? file->fileName() : QString(),
                         error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : device.errorString());
}

namespace {

void FileSizeSignalArrived(int) {}

}  // namespace

void IgnoreFileSizeSignal() {
  // A handler that does nothing rather than SIG_IGN: programs the launcher starts get the
  // default back at exec instead of inheriting the ignored signal.
  struct sigaction action {};
  action.sa_handler = FileSizeSignalArrived;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGXFSZ, &action, nullptr);
}

namespace {

// A name Qt cannot spell: the file is saved the usual way under a name beside it that Qt can
// spell, and then moved into place in one step.
void SaveUnderSystemName(const QString& path, const std::function<void(QIODevice&)>& write) {
  const QFileInfo info(path);
  const QString folder = info.path() + QLatin1Char('/');
  if (!nativename::QtCanName(folder))
    throw IOError::OnFile(3, path, QStringLiteral("Der Ordnername ist kein gültiges UTF-8"));
  QString stand;
  for (int n = 0; stand.isEmpty() || QFileInfo::exists(stand); ++n)
    stand = folder + QStringLiteral(".quandrel-save-%1-%2").arg(::getpid()).arg(n);
  try {
    SaveFileAtomically(stand, write);
  } catch (const IOError& e) {
    QString text = e.text();
    throw IOError(text.replace(stand, path));
  }
  const QByteArray native = nativename::Encode(path);
  struct stat old {};
  if (::stat(native.constData(), &old) == 0) ::chmod(QFile::encodeName(stand).constData(), old.st_mode & 07777);
  if (::rename(QFile::encodeName(stand).constData(), native.constData()) != 0) {
    const int error = errno;
    QFile::remove(stand);
    throw IOError::OnFile(101, path, QString::fromLocal8Bit(std::strerror(error)));
  }
}

}  // namespace

void SaveFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write) {
  if (!nativename::QtCanName(path)) return SaveUnderSystemName(path, write);
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    // A folder in the file's place is refused like a write-protected file.
    const bool denied = f.error() == QFileDevice::PermissionsError || QFileInfo(path).isDir();
    throw IOError::OnFile(denied ? 5 : 3, path, f.errorString());
  }
  try {
    write(f);
    // commit() reports success even when the last bytes it still buffers fail to write (Qt 6.4),
    // and some file systems report a full disk only when the data goes out: both are checked
    // here, while the old file still stands.
    if (!f.flush() || f.error() != QFileDevice::NoError) throw WriteFailure(f);
    if (::fdatasync(f.handle()) != 0 && errno != EINVAL && errno != EROFS)
      throw IOError::OnFile(101, path, QString::fromLocal8Bit(std::strerror(errno)));
  } catch (...) {
    f.cancelWriting();
    throw;
  }
  if (!f.commit()) throw IOError::OnFile(101, path, f.errorString());
}

void SaveFileAtomically(const QString& path, const QByteArray& bytes) {
  SaveFileAtomically(path, [&](QIODevice& out) {
    if (out.write(bytes) != bytes.size()) throw WriteFailure(out);
  });
}
