#include "frame/ExcelExport.h"

#include <QFile>
#include <xlsxwriter.h>

#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "platform/IOError.h"
#include "platform/Launcher.h"

bool WriteWorkbook(const QString& path, const QList<QStringList>& rows) {
  const QByteArray file = QFile::encodeName(path);
  lxw_workbook* book = workbook_new(file.constData());
  if (!book) return false;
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
  return workbook_close(book) == LXW_NO_ERROR;
}

QString ExportToExcel(const QList<QStringList>& rows) {
  QString path;
  bool ok = false;
  try {
    path = MakeTempFileName(QStringLiteral("Quandrel-Export"), QStringLiteral("xlsx"));
    ok = WriteWorkbook(path, rows);
  } catch (const IOError&) {
    ok = false;
  }
  if (ok) ok = CurrentLauncher().open(path, QString(), QString()) > 32;
  if (!ok) {
    ShowWarningBox(QStringLiteral("Error"), QStringLiteral("Can't start Excel"));
    return QString();
  }
  return path;
}
