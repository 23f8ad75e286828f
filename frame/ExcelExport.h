#pragma once
// The grids' spreadsheet export: an .xlsx workbook in the temporary folder, opened with the
// desktop's application for it.
#include <QList>
#include <QString>
#include <QStringList>

// rows[0] is the header row: it goes to sheet row 1 in bold 12 points; rows[1..] follow from
// row 2 on. Cell A2 is selected. IOError naming the file when it cannot be written.
void WriteWorkbook(const QString& path, const QList<QStringList>& rows);

// Writes the rows into a new workbook of the temporary folder and opens it. A workbook that
// cannot be written raises IOError; without a temporary folder, or when the workbook cannot be
// opened, the warning "Can't start Excel". Returns the workbook's name, or "" after the warning.
QString ExportToExcel(const QList<QStringList>& rows);
