#include "core/ui/widgets/excel_map_pop.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "core/workbook/excel_processs.h"
#include "core/workbook/workbook_reader.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <QCoroFuture>

namespace vantel::ui {

// ---- mapping ----

ExcelColumnMapping::ExcelColumnMapping(QStringList fields, std::function<QString(const QString&)> getDbKey, bool isUpperCase)
    : m_fields(std::move(fields)), m_dbKey(std::move(getDbKey)), m_upper(isUpperCase)
{
}

void ExcelColumnMapping::setRows(QList<ExcelRow> rows)
{
    m_rows = std::move(rows);
    m_mapped.clear();
}

QString ExcelColumnMapping::fieldOf(const QString& column) const
{
    for (const auto& e : columns())
        if (e.cell.excelKey == column)
            return e.cell.fomatKey;
    return {};
}

QStringList ExcelColumnMapping::choicesFor(const QString& column) const
{
    const QString current = fieldOf(column);
    QStringList choices;
    for (const QString& f : m_fields)
        if (f == current || !m_mapped.contains(f))
            choices << f;
    return choices;
}

void ExcelColumnMapping::choose(const QString& column, const QString& field)
{
    const QString current = fieldOf(column);
    if (field.isEmpty() || field == current)
        return;
    if (!current.isEmpty())
        m_mapped.removeAll(current);
    if (!m_mapped.contains(field))
        m_mapped << field;
    const QString db = m_dbKey ? m_dbKey(field) : QString();
    for (ExcelRow& row : m_rows)
        for (ExcelRowEntry& e : row)
            if (e.cell.excelKey == column)
                e.cell = ExcelFileData{m_upper ? e.cell.value.toUpper() : e.cell.value, field, e.cell.excelKey, db};
}

void ExcelColumnMapping::clear(const QString& column)
{
    m_mapped.removeAll(fieldOf(column));
    for (ExcelRow& row : m_rows)
        for (ExcelRowEntry& e : row)
            if (e.cell.excelKey == column)
                e.cell = ExcelFileData{e.cell.value, {}, e.cell.excelKey, {}};
}

UploadCommenExcel ExcelColumnMapping::upload(const QString& sheetName) const
{
    UploadCommenExcel out;
    for (const ExcelRow& row : m_rows) {
        ExcelRow kept;
        for (const ExcelRowEntry& e : row)
            if (!e.cell.dbKey.isEmpty())
                kept.append({QStringLiteral("key%1").arg(kept.size()), e.cell});
        out.excelFile.append(kept);
    }
    out.excelCount = m_mapped.size();
    out.excelSheetName = sheetName;
    return out;
}

// ---- dialog ----

namespace {

const QColor kGreen = QColor::fromRgba(0xFF4CAF50);
const QColor kDarkGreen = QColor::fromRgba(0xFF2E7D32);

class ImportCard : public QWidget {
public:
    explicit ImportCard(std::function<void()> onTap) : m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("importCard"));
        setCursor(Qt::PointingHandCursor);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(16, 16, 16, 16);
        auto* icon = new QLabel;
        icon->setPixmap(hugeIcon(IconName::file, kGreen, 40));
        l->addWidget(icon, 0, Qt::AlignHCenter);
        l->addSpacing(10);
        auto* t = new StyledLabel(tx("import_excel"), TextStyle::headlineMediumOne);
        t->setSizeOverride(16);
        l->addWidget(t, 0, Qt::AlignHCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintDecoration(p, QRectF(rect()).adjusted(2, 2, -2, -2), boxDecoration());
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

class ExcelMapDialog : public QWidget {
public:
    ExcelMapDialog(Modal* modal, QStringList fields, std::function<QString(const QString&)> getDbKey, QStringList required,
                   ExcelPopOptions options)
        : m_modal(modal), m_required(std::move(required)), m_options(std::move(options)),
          m_mapping(std::move(fields), std::move(getDbKey), m_options.isUpperCase)
    {
        setObjectName(QStringLiteral("excelMapDialog"));
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(AleartTitle(QStringLiteral("import_excel")));
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        m_body = new QWidget;
        m_bodyLayout = new QVBoxLayout(m_body);
        m_bodyLayout->setContentsMargins(0, 8, 0, 0);
        scroll->setWidget(m_body);
        l->addWidget(scroll, 1);
        rebuild();
        // The file choice opens by itself once, right after the dialog shows.
        QTimer::singleShot(0, this, [this] { importExcel(); });
    }

    ExcelColumnMapping& mapping() { return m_mapping; }

private:
    void importExcel() { detach(pickAndRead(QPointer<ExcelMapDialog>(this)), "excel import"); }

    static QCoro::Task<> pickAndRead(QPointer<ExcelMapDialog> self)
    {
        if (!self)
            co_return;
        auto pick = self->m_options.pick;
        std::optional<PickedFile> file;
        if (pick) {
            file = co_await pick();
        } else {
            PickFilesSystem picker;
            file = co_await picker.pickExcelFile();
        }
        if (!self || !file)
            co_return;  // a cancelled choice keeps what was there
        self->m_sheetName = file->name;
        const QByteArray bytes = file->bytes.value_or(QByteArray());
        const QString dateFormat = self->m_options.dateFormat;
        QString failure;
        QList<WorkbookSheet> sheets;
        if (bytes.isEmpty()) {
            failure = QStringLiteral("The file is empty.");
        } else {
            const WorkbookReadResult read = co_await QtConcurrent::run([bytes, dateFormat] { return readWorkbook(bytes, dateFormat); });
            if (!self)
                co_return;
            failure = read.error;
            sheets = read.sheets;
        }
        if (!failure.isEmpty()) {
            successToast(self, QStringLiteral("Report this Error"), AppColor::error, failure);
            co_return;
        }
        successToast(self, QStringLiteral("Processing Data"), StandardColors::grey);
        QList<ExcelRow> rows = ExcelProcesss::rawProcessData(sheets);
        if (rows.isEmpty())
            co_return;
        self->m_mapping.setRows(std::move(rows));
        self->rebuild();
    }

    void rebuild()
    {
        while (QLayoutItem* item = m_bodyLayout->takeAt(0)) {
            if (auto* w = item->widget()) {
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        if (m_mapping.rows().isEmpty()) {
            m_bodyLayout->addStretch(1);
            m_bodyLayout->addWidget(new ImportCard([this] { importExcel(); }), 0, Qt::AlignHCenter);
            m_bodyLayout->addStretch(1);
            return;
        }
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        m_bodyLayout->addWidget(line);
        if (m_options.isInputExcelName) {
            TextFieldOptions o;
            o.maxLines = 1;
            o.initialValue = m_sheetName;
            o.onChanged = [this](const QString& t) { m_sheetName = t; };
            auto* name = new EditTextFormField(tx("excel_sheet_name"), tx("enter_excel_sheet_name"), o);
            name->setObjectName(QStringLiteral("sheetNameField"));
            m_bodyLayout->addWidget(name);
            m_bodyLayout->addSpacing(10);
        }
        const bool any = !m_mapping.mappedFields().isEmpty();
        const ExcelRow columns = m_mapping.columns();
        auto* count = new StyledLabel(QStringLiteral("%1 / %2 mapped").arg(m_mapping.mappedFields().size()).arg(columns.size()),
                                      TextStyle::headlineSmall, role::fixed(any ? kDarkGreen : withAlpha(Qt::black, 0.87)));
        count->setObjectName(QStringLiteral("mappedCount"));
        count->setWeight(600);
        count->setContentsMargins(10, 4, 10, 4);
        count->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2; border-radius: 12px;")
                                 .arg(any ? withAlpha(kGreen, 0.15).name(QColor::HexArgb) : QStringLiteral("#FFE0E0E0"),
                                      any ? kGreen.name() : QStringLiteral("#FF9E9E9E")));
        m_bodyLayout->addSpacing(6);
        m_bodyLayout->addWidget(count, 0, Qt::AlignLeft);
        m_bodyLayout->addSpacing(12);

        auto* head = new QWidget;
        head->setObjectName(QStringLiteral("mappingHeader"));
        head->setAttribute(Qt::WA_StyledBackground);
        head->setStyleSheet(QStringLiteral("QWidget#mappingHeader { background: %1; border-radius: 6px; }")
                                .arg(withAlpha(QColor::fromRgba(0xFF448AFF), 0.85).name(QColor::HexArgb)));
        auto* hl = new QHBoxLayout(head);
        hl->setContentsMargins(10, 8, 10, 8);
        for (auto [text, stretch] : {std::pair{"XLSX column", 3}, std::pair{"Suite field", 2}}) {
            auto* t = new StyledLabel(QString::fromLatin1(text), TextStyle::headlineMediumOne, role::fixed(Qt::white));
            t->setWeight(600);
            hl->addWidget(t, stretch);
        }
        hl->addSpacing(48);
        m_bodyLayout->addWidget(head);
        m_bodyLayout->addSpacing(8);

        for (const ExcelRowEntry& column : columns)
            m_bodyLayout->addWidget(mappingLine(column.cell));

        m_bodyLayout->addSpacing(24);
        auto* upload = new ElevatedAsyncButton(tx("upload"));
        upload->setObjectName(QStringLiteral("uploadButton"));
        QPointer<ExcelMapDialog> self(this);
        upload->setAction<UploadCommenExcel>(
            [self]() -> QCoro::Task<UploadCommenExcel> { co_return self ? self->m_mapping.upload(self->m_sheetName) : UploadCommenExcel(); },
            [self](UploadCommenExcel result) {
                if (self && self->m_modal)
                    self->m_modal->close(std::move(result));
            });
        upload->setEnabled(any);  // half-drawn and deaf until a field is mapped
        m_bodyLayout->addWidget(upload);
        m_bodyLayout->addSpacing(20);
        m_bodyLayout->addStretch(1);
    }

    QWidget* mappingLine(const ExcelFileData& first)
    {
        const QString column = first.excelKey;
        const QString field = m_mapping.fieldOf(column);
        const bool mapped = !field.isEmpty();
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("row_") + column);
        w->setAttribute(Qt::WA_StyledBackground);
        w->setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                             .arg(w->objectName().replace(u' ', u'_'),
                                  mapped ? withAlpha(kGreen, 0.06).name(QColor::HexArgb) : QStringLiteral("transparent"),
                                  mapped ? withAlpha(kGreen, 0.5).name(QColor::HexArgb) : withAlpha(Qt::gray, 0.25).name(QColor::HexArgb)));
        w->setObjectName(w->objectName().replace(u' ', u'_'));
        w->setProperty("column", column);
        auto* row = new QHBoxLayout(w);
        row->setContentsMargins(10, 8, 10, 8);
        auto* left = new QVBoxLayout;
        left->setSpacing(2);
        auto* titleRow = new QHBoxLayout;
        auto* title = new StyledLabel(column, TextStyle::headlineSmall, mapped ? role::fixed(QColor::fromRgba(0xFF388E3C)) : StyledLabel::ColorFn());
        title->setWeight(600);
        titleRow->addWidget(title);
        if (mapped) {
            titleRow->addSpacing(8);
            auto* check = new QLabel;
            check->setPixmap(hugeIcon(IconName::checkCircle, kGreen, 18));
            titleRow->addWidget(check);
        }
        titleRow->addStretch(1);
        left->addLayout(titleRow);
        auto* sample = new StyledLabel(first.value, TextStyle::headlineMediumOne, role::fixed(withAlpha(Qt::black, 0.54)));
        sample->setMaxLines(2);
        left->addWidget(sample);
        row->addLayout(left, 3);
        row->addSpacing(8);
        std::vector<EditDropDownMenu<QString>::Item> items;
        for (const QString& f : m_mapping.choicesFor(column))
            items.push_back({f, m_required.contains(f) ? f + QStringLiteral(" *") : f});
        auto* dd = new EditDropDownMenu<QString>(QString(), QStringLiteral("Select a field"), items,
                                                 [this, column](const QString& f) {
                                                     m_mapping.choose(column, f);
                                                     QTimer::singleShot(0, this, [this] { rebuild(); });
                                                 },
                                                 mapped ? std::optional<QString>(field) : std::nullopt);
        dd->setObjectName(QStringLiteral("dd_") + column);
        row->addWidget(dd, 2);
        row->addSpacing(4);
        auto* slot = new QWidget;
        slot->setFixedWidth(40);
        auto* sl = new QHBoxLayout(slot);
        sl->setContentsMargins(0, 0, 0, 0);
        if (mapped) {
            auto* clear = new QToolButton;
            clear->setObjectName(QStringLiteral("clearMapping"));
            clear->setAutoRaise(true);
            clear->setIcon(hugeQIcon(IconName::cancel, scheme().error, 20));
            clear->setToolTip(QStringLiteral("Clear mapping"));
            connect(clear, &QToolButton::clicked, this, [this, column] {
                m_mapping.clear(column);
                QTimer::singleShot(0, this, [this] { rebuild(); });
            });
            sl->addWidget(clear);
        }
        row->addWidget(slot);
        auto* box = new QWidget;
        auto* bl = new QVBoxLayout(box);
        bl->setContentsMargins(0, 4, 0, 4);
        bl->addWidget(w);
        return box;
    }

    QPointer<Modal> m_modal;
    QStringList m_required;
    ExcelPopOptions m_options;
    ExcelColumnMapping m_mapping;
    QString m_sheetName;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
};

}  // namespace

QCoro::Task<std::optional<UploadCommenExcel>> pullOutExcelDataPop(QWidget* context, QStringList fields,
                                                                  std::function<QString(const QString&)> getDbKey,
                                                                  QStringList requiredFields, ExcelPopOptions options)
{
    co_return co_await showModal<UploadCommenExcel>(context, [fields, getDbKey, requiredFields, options](Modal* modal) -> QWidget* {
        auto* dialog = new ExcelMapDialog(modal, fields, getDbKey, requiredFields, options);
        auto* panel = dialogPanel(dialog, 600 + 2 * 36);
        QWidget* window = modal->parentWidget();
        panel->setFixedSize(std::min(600 + 2 * 36, window ? window->width() - 20 : 672),
                            window ? std::min(760, int(window->height() * 0.9)) : 700);
        return panel;
    });
}

}  // namespace vantel::ui
