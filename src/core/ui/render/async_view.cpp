#include "core/ui/render/async_view.h"

namespace vantel::ui {

AsyncViewBase::AsyncViewBase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AsyncView"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

void AsyncViewBase::show(Showing what, QWidget* w)
{
    if (m_current) {
        m_current->hide();
        m_current->deleteLater();
    }
    m_showing = what;
    m_current = w;
    if (w)
        layout()->addWidget(w);
}

}  // namespace vantel::ui
