#include "member/shell/designation_grid.h"

#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/routing/router.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "member/shell/choice_designations.h"

#include <QEasingCurve>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace vantel {

namespace {
QColor blend(const QColor& over, double opacity, const QColor& base)
{
    return QColor::fromRgbF(base.redF() + (over.redF() - base.redF()) * opacity,
                            base.greenF() + (over.greenF() - base.greenF()) * opacity,
                            base.blueF() + (over.blueF() - base.blueF()) * opacity, base.alphaF());
}
bool mobileWidth(const QWidget* w)
{
    const QWidget* win = w ? w->window() : nullptr;
    return win && win->width() <= 576;
}
}  // namespace

Router* routerFor(const QWidget* w)
{
    if (Router* r = Router::of(w))
        return r;
    if (auto* modal = ui::Modal::of(w))
        return modal->router();
    return nullptr;
}

void openDesignation(QWidget* context, const MenuItemed& item)
{
    Router* router = routerFor(context);
    if (!router)
        return;
    const QString location = designationLocation(item);
    // A row whose module has no page in this program opens nothing rather
    // than the error page.
    if (!router->resolve(location).error.isEmpty()) {
        ui::successToast(context, tx("feature_not_available_here"), ui::StandardColors::blue);
        return;
    }
    router->go(location);
}

// ---- card frame ----

DesignationCardHover::DesignationCardHover(std::function<void()> onTap, QWidget* child, std::optional<QColor> color,
                                           QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap)), m_color(std::move(color))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(child);
    }
    m_scaleAnimation.setDuration(140);
    m_scaleAnimation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_scaleAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_scale = v.toDouble();
        update();
    });
    connect(ui::ThemeNotifier::instance(), &ui::ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

void DesignationCardHover::setHovered(bool hovered)
{
    // Applied after the pointer event, not during it.
    QTimer::singleShot(0, this, [this, hovered] {
        if (m_hovered == hovered)
            return;
        m_hovered = hovered;
        m_scaleAnimation.stop();
        m_scaleAnimation.setStartValue(m_scale);
        m_scaleAnimation.setEndValue(hovered ? 1.006 : 1.0);
        m_scaleAnimation.start();
        update();
    });
}

void DesignationCardHover::enterEvent(QEnterEvent*) { setHovered(true); }
void DesignationCardHover::leaveEvent(QEvent*)
{
    m_pressed = false;
    setHovered(false);
}

void DesignationCardHover::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
}

void DesignationCardHover::mouseReleaseEvent(QMouseEvent* e)
{
    const bool was = m_pressed;
    m_pressed = false;
    update();
    if (was && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap)
        m_onTap();
}

void DesignationCardHover::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QPointF c = r.center();
    p.translate(c);
    p.scale(m_scale, m_scale);
    p.translate(-c);
    ui::BoxDecoration d = ui::interactiveBoxDecoration(m_hovered);
    const QColor base = m_color.value_or(ui::currentTheme().card());
    d.fill = m_hovered ? blend(ui::scheme().primary, 0.06, base) : base;
    if (m_pressed)
        d.fill = blend(ui::scheme().onSurface, 0.08, d.fill);
    ui::paintDecoration(p, r, d);
}

// ---- card ----

DesignationItemCard::DesignationItemCard(bool inDialog, bool isSelected, MenuItemed item, QWidget* parent)
    : QWidget(parent), m_inDialog(inDialog), m_selected(isSelected), m_item(std::move(item))
{
    const auto& s = ui::scheme();
    const bool mobile = mobileWidth(parent ? parent : this);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, inDialog || mobile ? 0 : int(ScreenAdapter::w(26)), 0);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    const int v = mobile ? int(ScreenAdapter::h(10)) : 0;
    row->setContentsMargins(int(ScreenAdapter::w(10)), v, int(ScreenAdapter::w(10)), v);
    row->setSpacing(int(ScreenAdapter::h(10)));
    const QColor iconColor = isSelected ? s.onPrimary : s.onSurfaceVariantOr();
    auto* icon = new QLabel;
    if (m_item.icon && !m_item.icon->isEmpty()) {
        const int side = int(ScreenAdapter::w(30));
        icon->setPixmap(ui::svgIcon(*m_item.icon, QSize(side, side), iconColor));
    } else if (const StrokeIcon* huge = m_item.hugeIcon()) {
        icon->setPixmap(drawStrokeIcon(*huge, iconColor, ScreenAdapter::h(25)));
    }
    row->addWidget(icon);
    auto* text = new ui::StyledLabel(m_item.text, ui::TextStyle::headlineMediumOne,
                                     isSelected ? ui::role::onPrimary() : ui::role::onSurface());
    text->setSizeOverride(inDialog ? 14 : 12);
    text->setTextFormat(Qt::PlainText);
    text->setMaxLines(2);
    row->addWidget(text, 1);
    const QColor fill = isSelected ? s.primary : (s.surfaceContainerLow.isValid() ? s.surfaceContainerLow : s.surface);
    auto* frame = new DesignationCardHover([this] { tap(); }, content, fill);
    outer->addWidget(frame);
}

void DesignationItemCard::tap()
{
    if (m_item.isMobileApp) {
        ui::successToast(this, QStringLiteral("Mobile App Feature"), ui::StandardColors::blue);
        return;
    }
    Router* router = routerFor(this);
    QPointer<QWidget> anchor = router ? router->widget() : nullptr;
    const MenuItemed item = m_item;
    if (m_inDialog) {
        if (auto* modal = ui::Modal::of(this))
            modal->close({});
    }
    if (anchor)
        openDesignation(anchor, item);
}

// ---- grid ----

StudentStaffDesignationGrid::StudentStaffDesignationGrid(std::vector<MenuItemed> items, bool inDialog, QWidget* parent)
    : QWidget(parent), m_items(std::move(items)), m_inDialog(inDialog)
{
    Router* router = routerFor(parent);
    const MenuItemed current
        = ChoiceDesignations::getCurrentSelectedItem(router ? router->currentLocation() : QString(), m_items);
    for (const MenuItemed& item : m_items) {
        if (item.id.isEmpty()) {
            m_cells.push_back(nullptr);
            continue;
        }
        m_cells.push_back(new DesignationItemCard(inDialog, current.id == item.id, item, this));
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int StudentStaffDesignationGrid::columns() const
{
    if (mobileWidth(this))
        return 1;
    return m_inDialog ? 2 : 1;
}

double StudentStaffDesignationGrid::ratio() const
{
    if (mobileWidth(this))
        return 6;
    return m_inDialog ? 8 : 7;
}

int StudentStaffDesignationGrid::heightForWidth(int width) const
{
    if (m_cells.empty())
        return 0;
    const int cols = columns();
    const double gapX = ScreenAdapter::w(12), gapY = ScreenAdapter::h(12);
    const double cellW = (width - gapX * (cols - 1)) / cols;
    const double cellH = cellW / ratio();
    const int rows = int((m_cells.size() + size_t(cols) - 1) / size_t(cols));
    return int(std::ceil(rows * cellH + (rows - 1) * gapY));
}

QSize StudentStaffDesignationGrid::sizeHint() const
{
    const int w = width() > 0 ? width() : 320;
    return {w, heightForWidth(w)};
}

void StudentStaffDesignationGrid::resizeEvent(QResizeEvent*) { place(); }

void StudentStaffDesignationGrid::place()
{
    const int cols = columns();
    const double gapX = ScreenAdapter::w(12), gapY = ScreenAdapter::h(12);
    const double cellW = (width() - gapX * (cols - 1)) / cols;
    const double cellH = cellW / ratio();
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (!m_cells[i])
            continue;
        const int r = int(i / size_t(cols)), c = int(i % size_t(cols));
        m_cells[i]->setGeometry(QRectF(c * (cellW + gapX), r * (cellH + gapY), cellW, cellH).toRect());
    }
    if (height() != heightForWidth(width()))
        updateGeometry();
}

}  // namespace vantel
