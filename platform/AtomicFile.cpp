#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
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

// A refused open is an access error when the system says so: a folder without write permission
// (EACCES), one with the immutable attribute (EPERM), a folder in the file's place. Anything
// else, such as a missing folder, is "path not found".
int OpenFailureCode(int error) { return error == EACCES || error == EPERM || error == EISDIR ? 5 : 3; }

// A name Qt cannot spell (its own bytes or its folder's are not UTF-8) is written through the
// system's calls, the same way: into a new file beside it, checked and synced, then moved into
// place in one step. So is a save that skips the sync: QSaveFile syncs on every commit.
void SaveThroughSystem(const QString& path, const std::function<void(QIODevice&)>& write, SaveSync sync) {
  const QByteArray native = nativename::Encode(path);
  const QByteArray folder = native.left(native.lastIndexOf('/') + 1);
  auto failure = [&path](int code, int error) {
    return IOError::OnFile(code, path, QString::fromLocal8Bit(std::strerror(error)));
  };
  struct stat old {};
  const bool replaces = ::stat(native.constData(), &old) == 0;
  if (replaces && S_ISDIR(old.st_mode)) throw failure(OpenFailureCode(EISDIR), EISDIR);
  QByteArray stand;
  int fd = -1;
  for (int n = 0; fd < 0; ++n) {
    stand = folder + ".quandrel-save-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(n);
    fd = ::open(stand.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const int error = errno;
    if (fd < 0 && error != EEXIST) throw failure(OpenFailureCode(error), error);
  }
  if (replaces) ::fchmod(fd, old.st_mode & 07777);
  QFile f;
  try {
    if (!f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
      ::close(fd);
      throw IOError::OnFile(3, path, f.errorString());
    }
    write(f);
    if (!f.flush() || f.error() != QFileDevice::NoError) throw WriteFailure(f);
    if (sync == SaveSync::ToDisk && ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS) {
      throw failure(101, errno);
    }
    f.close();
    if (::rename(stand.constData(), native.constData()) != 0) throw failure(101, errno);
  } catch (const IOError& e) {
    f.close();
    ::unlink(stand.constData());
    // A device opened by its handle has no name to report; the file the user chose has.
    QString text = e.text();
    throw IOError(text.replace(QStringLiteral("Datei: \r\n"), QStringLiteral("Datei: ") + path + QStringLiteral("\r\n")));
  } catch (...) {
    f.close();
    ::unlink(stand.constData());
    throw;
  }
}

}  // namespace

void SaveFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write, SaveSync sync) {
  if (sync == SaveSync::Skip || !nativename::QtCanName(path)) return SaveThroughSystem(path, write, sync);
  QSaveFile f(path);
  errno = 0;
  if (!f.open(QIODevice::WriteOnly)) {
    // Qt reports a refused folder as a plain open error; the system's reason is still in errno.
    const int error = errno;
    throw IOError::OnFile(OpenFailureCode(QFileInfo(path).isDir() ? EISDIR : error), path, f.errorString());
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

void SaveFileAtomically(const QString& path, const QByteArray& bytes, SaveSync sync) {
  SaveFileAtomically(
      path,
      [&](QIODevice& out) {
        if (out.write(bytes) != bytes.size()) throw WriteFailure(out);
      },
      sync);
}
