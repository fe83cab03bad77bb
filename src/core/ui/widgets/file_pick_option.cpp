#include "core/ui/widgets/file_pick_option.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/multi_image_with_docs.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::ui {

FilePickOption::FilePickOption(std::function<void()> onTap, const QString& fileKey, const QString& label,
                               const QString& note, QWidget* trailing, double topGap, bool required, QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap)), m_file(fileKey), m_required(required)
{
    setObjectName(QStringLiteral("FilePickOption"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(int(ScreenAdapter::h(6)));
    l->addSpacing(int(std::lround(ScreenAdapter::h(topGap))));
    auto* row = new QHBoxLayout;
    row->setSpacing(int(ScreenAdapter::w(4)));
    auto* title = new StyledLabel(label + u' ', TextStyle::title, role::onSurface());
    title->setWeight(700);
    row->addWidget(title);
    if (trailing)
        row->addWidget(trailing);
    m_error = new StyledLabel(tx("required"), TextStyle::bodySmall, role::error());
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->hide();
    row->addWidget(m_error);
    row->addStretch(1);
    l->addLayout(row);
    if (!note.isEmpty()) {
        auto* n = new StyledLabel(note, TextStyle::bodySmall, role::onSurfaceVariant());
        n->setWordWrap(true);
        l->addWidget(n);
    }
    auto* bar = new QHBoxLayout;
    bar->setSpacing(0);
    m_pick = new KitButton(QString());
    m_pick->setObjectName(QStringLiteral("filePick"));
    m_pick->setPadding(12, 12);
    m_pick->setCursor(Qt::PointingHandCursor);
    connect(m_pick, &QAbstractButton::clicked, this, [this] {
        if (m_onTap)
            m_onTap();
    });
    m_view = new KitButton(QString());
    m_view->setObjectName(QStringLiteral("fileView"));
    m_view->setPadding(12, 12);
    connect(m_view, &QAbstractButton::clicked, this, [this] {
        if (!m_file.isEmpty())
            detach(OpenUrlDocs::openImageDocs(this, m_file), "open chosen file");
    });
    bar->addWidget(m_pick, 1);
    bar->addWidget(m_view, 1);
    l->addLayout(bar);
    refresh();
}

void FilePickOption::setFile(const QString& key)
{
    if (key == m_file)
        return;
    m_file = key;
    refresh();
    if (!m_error->isHidden())
        validate();
}

void FilePickOption::refresh()
{
    m_pick->setText(m_file.isEmpty() ? tx("chose_file") : m_file);
    m_view->setText(m_file.isEmpty() ? tx("no_file_chosen") : tx("view_file_chosen"));
    m_view->setCursor(m_file.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

bool FilePickOption::validate()
{
    const bool failed = m_required && m_file.isEmpty();
    m_error->setVisible(failed);
    return !failed;
}

QString FilePickOption::errorText() const { return m_error->isHidden() ? QString() : m_error->fullText(); }

}  // namespace vantel::ui
