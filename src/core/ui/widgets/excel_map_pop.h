#pragma once

// The one dialog every spreadsheet import goes through: the user picks a
// workbook, sees one line per column with a sample value, and assigns one of
// the caller's fields to each column. Only mapped columns travel.
//
//   const auto upload = co_await ui::pullOutExcelDataPop(this, {"Name", "Roll No"},
//       [](const QString& f) { return f == u"Name" ? u"name"_s : u"roll"_s; }, {"Name"});
//   if (upload) ...send upload->toJson()...

#include "core/net/file_pick.h"
#include "core/workbook/excel_records.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace vantel::ui {

// The mapping state of the dialog: the rows read from the workbook and the
// fields assigned to their columns.
class ExcelColumnMapping {
public:
    ExcelColumnMapping(QStringList fields, std::function<QString(const QString&)> getDbKey, bool isUpperCase);
    void setRows(QList<ExcelRow> rows);
    const QList<ExcelRow>& rows() const { return m_rows; }
    // The first row's cells: one line per column, in key order.
    ExcelRow columns() const { return m_rows.isEmpty() ? ExcelRow() : m_rows.first(); }
    QString fieldOf(const QString& column) const;
    // The caller's fields that are this column's or not assigned elsewhere.
    QStringList choicesFor(const QString& column) const;
    void choose(const QString& column, const QString& field);
    void clear(const QString& column);
    const QStringList& mappedFields() const { return m_mapped; }
    // Each row's mapped cells keyed "key0", "key1", ... in column order.
    UploadCommenExcel upload(const QString& sheetName) const;

private:
    QStringList m_fields;
    std::function<QString(const QString&)> m_dbKey;
    bool m_upper;
    QList<ExcelRow> m_rows;
    QStringList m_mapped;
};

struct ExcelPopOptions {
    QString dateFormat = QStringLiteral("yyyy-MM-dd");
    bool isInputExcelName = false;
    bool isUpperCase = false;
    // The file choice; default: the platform's dialog for .xlsx and .xls files.
    std::function<QCoro::Task<std::optional<PickedFile>>()> pick;
};

// Nothing when the dialog is closed without uploading.
QCoro::Task<std::optional<UploadCommenExcel>> pullOutExcelDataPop(QWidget* context, QStringList fields,
                                                                  std::function<QString(const QString&)> getDbKey,
                                                                  QStringList requiredFields, ExcelPopOptions options = {});

}  // namespace vantel::ui
