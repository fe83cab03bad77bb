#include "core/ui/widgets/search_input.h"

#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace vantel::ui {

SearchInput::SearchInput(std::function<void(const QString&)> onChanged, const QString& placeholder,
                         std::optional<double> bottomGap, bool trailingGap, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchInput"));
    m_bottomGap = bottomGap.value_or(ScreenAdapter::breakpoint() == Breakpoint::mobile ? 10 : 15);
    m_trailing = trailingGap ? 26 : 0;
    auto* l = new QHBoxLayout(this);
    m_edit = new QLineEdit;
    m_edit->setPlaceholderText(placeholder.isEmpty() ? QStringLiteral("Search") : placeholder);
    m_edit->setClearButtonEnabled(true);
    m_edit->setFrame(false);
    m_icon = m_edit->addAction(QIcon(), QLineEdit::LeadingPosition);
    m_edit->installEventFilter(this);
    l->addWidget(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, [this, onChanged](const QString& t) {
        if (onChanged)
            onChanged(t);
        Q_EMIT textChanged(t);
    });
    setAttribute(Qt::WA_Hover);
    onThemeChanged(this, [this] { restyle(); });
}

QColor SearchInput::borderColor() const
{
    const ColorScheme& c = scheme();
    if (m_edit->hasFocus())
        return withAlpha(c.primary, 0.64);
    if (m_hovered)
        return withAlpha(c.primary, 0.3);
    return withAlpha(c.outlineVariantOr(), 0.78);
}

double SearchInput::borderWidth() const { return m_edit->hasFocus() ? 1.1 : 0.8; }

void SearchInput::restyle()
{
    const ColorScheme& c = scheme();
    const int sideGap = int(std::lround(ScreenAdapter::w(12)));
    const int vGap = int(std::lround(ScreenAdapter::h(10)));
    layout()->setContentsMargins(sideGap, 2, sideGap + int(ScreenAdapter::w(m_trailing)), int(ScreenAdapter::h(m_bottomGap)) + 2);
    const QColor textColor = c.onSurface;
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: %1px 0; color: %2;"
                                         " font-size: %3px; }")
                              .arg(vGap / 2)
                              .arg(textColor.name(QColor::HexArgb))
                              .arg(int(std::lround(ScreenAdapter::sp(14)))));
    QPalette p = m_edit->palette();
    p.setColor(QPalette::PlaceholderText, withAlpha(c.onSurfaceVariantOr(), 0.7));
    m_edit->setPalette(p);
    m_icon->setIcon(hugeQIcon(IconName::search, m_edit->hasFocus() ? c.primary : c.onSurfaceVariantOr(),
                              ScreenAdapter::h(18)));
    update();
}

void SearchInput::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2 - ScreenAdapter::w(m_trailing), -2 - ScreenAdapter::h(m_bottomGap));
    BoxDecoration d{scheme().surfaceContainerLowest.isValid() ? scheme().surfaceContainerLowest : scheme().surface,
                    borderColor(), borderWidth(), ScreenAdapter::r(currentTheme().radii.md),
                    m_edit->hasFocus() ? currentTheme().elevation.level1 : Shadows{}};
    paintDecoration(p, box, d);
}

void SearchInput::enterEvent(QEnterEvent* e)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(e);
}

void SearchInput::leaveEvent(QEvent* e)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(e);
}

bool SearchInput::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_edit && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        restyle();
    return QWidget::eventFilter(o, e);
}

}  // namespace vantel::ui
