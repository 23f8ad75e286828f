#include "frame/ExcelExport.h"

#include <QFile>
#include <xlsxwriter.h>

#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "platform/IOError.h"
#include "platform/Launcher.h"
#include "platform/TempDir.h"

namespace {

// libxlsxwriter writes only into a file of its own: a scratch file of the user's temporary
// folder, gone again when the workbook was read back.
class ScratchFile {
 public:
  ScratchFile()
      : path_(tempdir::CreateNumberedFile(tempdir::UserTempDir(), QStringLiteral("Quandrel-Mappe"),
                                          QStringLiteral(".xlsx"))) {}
  ~ScratchFile() { QFile::remove(path_); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const QString& path() const { return path_; }

 private:
  QString path_;
};

}  // namespace

void WriteWorkbook(const QString& path, const QList<QStringList>& rows) {
  const ScratchFile scratch;
  const QByteArray file = QFile::encodeName(scratch.path());
  lxw_workbook* book = workbook_new(file.constData());
  if (!book) throw IOError::OnFile(101, path, QStringLiteral("Die Arbeitsmappe konnte nicht angelegt werden"));
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  lxw_format* header = workbook_add_format(book);
  format_set_bold(header);
  format_set_font_size(header, 12);
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const QStringList& row = rows.at(r);
    for (qsizetype c = 0; c < row.size(); ++c) {
      const QByteArray text = row.at(c).toUtf8();
      // The header cells carry their format even when empty; empty data cells stay blank.
      if (r == 0 || !text.isEmpty())
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), text.constData(),
                               r == 0 ? header : nullptr);
    }
  }
  worksheet_set_selection(sheet, 1, 0, 1, 0);
  const lxw_error closed = workbook_close(book);
  if (closed != LXW_NO_ERROR)
    throw IOError::OnFile(101, path, QString::fromUtf8(lxw_strerror(closed)));
  SaveFileAtomically(path, LoadFileBytes(scratch.path()));
}

QString ExportToExcel(const QList<QStringList>& rows) {
  QString path;
  try {
    path = MakeTempFileName(QStringLiteral("Quandrel-Export"), QStringLiteral("xlsx"));
  } catch (const IOError&) {
    path.clear();
  }
  // A workbook that was begun but cannot be written says which file and why.
  if (!path.isEmpty()) WriteWorkbook(path, rows);
  if (path.isEmpty() || CurrentLauncher().open(path, QString(), QString()) <= 32) {
    ShowWarningBox(QStringLiteral("Error"), QStringLiteral("Can't start Excel"));
    return QString();
  }
  return path;
}
