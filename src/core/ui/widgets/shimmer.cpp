#include "core/ui/widgets/shimmer.h"

#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/shimmer_parts.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vantel::ui {

using namespace shimmer;

namespace {
QPainterPath shapePath(const ShimmerShape* s, const QRectF& r)
{
    QPainterPath path;
    if (s->outline() == ShimmerShape::Outline::circle)
        path.addEllipse(r);
    else {
        const double rad = std::min(s->radius(), std::min(r.width(), r.height()) / 2);
        path.addRoundedRect(r, rad, rad);
    }
    return path;
}
}  // namespace

QColor shimmerBaseColorFor() { return currentTheme().isDark() ? argb(0xFF18191B) : argb(0xFFFFFFFF); }
QColor shimmerHighlightColorFor() { return currentTheme().isDark() ? argb(0xFF202124) : argb(0xFFEEF1F5); }

// ---- shapes ----

ShimmerShape::ShimmerShape(double width, double height, Outline outline, double radius, QWidget* parent)
    : QWidget(parent), m_outline(outline), m_radius(radius), m_width(width), m_height(height)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(int(std::lround(height)));
    if (width >= 0) {
        setMaximumWidth(int(std::lround(width)));
        setMinimumWidth(std::min(int(std::lround(width)), 8));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    if (outline == Outline::circle)
        setFixedSize(int(std::lround(height)), int(std::lround(height)));
}

void ShimmerShape::setShapeWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    setMaximumWidth(int(std::lround(width)));
    setMinimumWidth(std::min(int(std::lround(width)), 8));
    updateGeometry();
}

QSize ShimmerShape::sizeHint() const { return QSize(m_width >= 0 ? int(std::lround(m_width)) : 100, int(std::lround(m_height))); }

void ShimmerShape::paintEvent(QPaintEvent*)
{
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<ShimmerHost*>(p))
            return;  // the host draws the shape
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shapePath(this, rect()), Qt::white);
}

ShimmerShape* ShimmerBlock(std::optional<double> width, double height, std::optional<double> radius)
{
    return new ShimmerShape(width.value_or(-1), height, ShimmerShape::Outline::rounded, radius.value_or(cardRadius()));
}
ShimmerShape* ShimmerLine(std::optional<double> width, double height)
{
    return new ShimmerShape(width.value_or(-1), height, ShimmerShape::Outline::rounded, pill());
}
ShimmerShape* ShimmerCircle(double d) { return new ShimmerShape(d, d, ShimmerShape::Outline::circle, d / 2); }
ShimmerShape* ShimmerRoundedRect(std::optional<double> width, double height, std::optional<double> radius)
{
    return ShimmerBlock(width, height, radius);
}
ShimmerShape* ShimmerImageFrame(std::optional<double> width, double height) { return ShimmerBlock(width, height); }
ShimmerShape* ShimmerButtonSlot(std::optional<double> width, double height) { return ShimmerLine(width, height); }
ShimmerShape* ShimmerBadge(double width, double height) { return ShimmerLine(width, height); }
ShimmerShape* ShimmerDivider() { return ShimmerBlock({}, 1, 0); }
ShimmerShape* ShimmerTableCell(std::optional<double> width) { return ShimmerLine(width, 14); }
ShimmerShape* ShimmerInlineLabel() { return ShimmerLine(120, 12); }

QWidget* ShimmerIconChip(double width, double height)
{
    auto* w = new QWidget;
    auto* l = row(w, 0);
    l->addWidget(ShimmerCircle(18));
    gap(l, g1());
    l->addWidget(ShimmerLine(width - 24, height * 0.38));
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return w;
}

QWidget* ShimmerFieldOutline()
{
    auto* w = new QWidget;
    auto* l = column(w);
    addLeft(l, ShimmerLine(96, 9));
    gap(l, g1());
    l->addWidget(ShimmerRoundedRect({}, 46));
    return w;
}

QWidget* ShimmerParagraph()
{
    auto* w = new QWidget;
    auto* l = column(w);
    l->addWidget(ShimmerLine({}, 10));
    gap(l, g1());
    l->addWidget(ShimmerLine({}, 10));
    gap(l, g1());
    addLeft(l, ShimmerLine(260, 10));
    return w;
}

ShimmerCard::ShimmerCard(double radius, QWidget* parent) : QWidget(parent), m_radius(radius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShimmerCard::paintEvent(QPaintEvent*)
{
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<ShimmerHost*>(p))
            return;  // the host masks the card like a shape
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    BoxDecoration d = boxDecoration();
    d.radius = m_radius;
    d.shadows.clear();
    paintDecoration(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), d);
}

// ---- host ----

ShimmerHost::ShimmerHost(QWidget* child, const QString& label, std::optional<QMargins> padding, QWidget* parent)
    : QWidget(parent)
{
    auto* l = column(this);
    if (padding)
        l->setContentsMargins(*padding);
    l->addWidget(child);
    setAccessibleName(label);
    setProperty("liveRegion", true);
    // The shapes are hidden from accessibility: the host speaks for them.
    for (auto* s : findChildren<ShimmerShape*>())
        s->setAccessibleName(QString());
    m_tick.setInterval(33);
    connect(&m_tick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_start = QDateTime::currentMSecsSinceEpoch();
}

void ShimmerHost::setPhase(double t)
{
    m_fixedPhase = t;
    m_tick.stop();
    update();
}

void ShimmerHost::showEvent(QShowEvent*)
{
    if (!m_fixedPhase)
        m_tick.start();
}
void ShimmerHost::hideEvent(QHideEvent*) { m_tick.stop(); }

void ShimmerHost::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = std::max(1, width()), h = std::max(1, height());
    const double t = m_fixedPhase ? *m_fixedPhase : std::fmod((QDateTime::currentMSecsSinceEpoch() - m_start) / 1500.0, 1.0);
    // A rectangle three widths wide whose left edge runs from -2w to 0.
    const double left = -2 * w + 2 * w * t;
    QLinearGradient g(QPointF(left, 0), QPointF(left + 3 * w, h / 2));
    const QColor base = shimmerBaseColorFor(), hi = shimmerHighlightColorFor();
    g.setColorAt(0.0, base);
    g.setColorAt(0.35, base);
    g.setColorAt(0.5, hi);
    g.setColorAt(0.65, base);
    g.setColorAt(1.0, base);
    // The shapes show in the darker of the two colours against the page, so
    // the band reads as light passing over them.
    // Card boxes are opaque like the shapes: each shimmers as one filled card
    // below its inner shapes.
    QPainterPath cards;
    for (auto* c : findChildren<ShimmerCard*>()) {
        if (!c->isVisible())
            continue;
        const double rad = c->radius();
        cards.addRoundedRect(QRectF(c->mapTo(this, QPoint(0, 0)), QSizeF(c->size())).adjusted(0.5, 0.5, -0.5, -0.5), rad, rad);
    }
    if (!cards.isEmpty()) {
        p.fillPath(cards, g);
        p.strokePath(cards, QPen(withAlpha(scheme().outlineVariantOr(), 0.6), 1.0));
    }
    // Shapes of one opacity are filled as one path (most skeletons have one).
    std::vector<std::pair<double, QPainterPath>> groups;
    for (auto* s : findChildren<ShimmerShape*>()) {
        if (!s->isVisible())
            continue;
        const QRectF r(s->mapTo(this, QPoint(0, 0)), QSizeF(s->size()));
        auto it = std::find_if(groups.begin(), groups.end(), [s](const auto& g) { return g.first == s->opacity(); });
        if (it == groups.end())
            it = groups.insert(groups.end(), {s->opacity(), QPainterPath()});
        it->second.addPath(shapePath(s, r));
    }
    for (const auto& [opacity, path] : groups) {
        p.setOpacity(opacity);
        p.fillPath(path, g);
        // A faint edge keeps white shapes visible on white cards.
        p.strokePath(path, QPen(withAlpha(scheme().outlineVariantOr(), 0.45), 0.8));
    }
}

QString progressText(double value)
{
    const double v = std::clamp(value, 0.0, 1.0);
    return QString::number(std::lround(v * 100)) + u'%';
}

QWidget* ShimmerProgressValueTrack(double value, double height)
{
    const double v = std::clamp(value, 0.0, 1.0);
    auto* stack = new QWidget;
    stack->setFixedHeight(int(std::lround(height)));
    auto* track = ShimmerLine({}, height);
    track->setOpacity(0.38);
    track->setParent(stack);
    auto* fill = ShimmerLine({}, height);
    fill->setParent(stack);
    auto* l = column(stack);
    l->addWidget(track);
    // The fill covers the fraction from the left; laid out on resize.
    class Filler : public QObject {
    public:
        Filler(QWidget* s, QWidget* f, double v) : QObject(s), m_s(s), m_f(f), m_v(v) { s->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
                m_f->setGeometry(0, 0, int(m_s->width() * m_v), m_s->height());
                m_f->setVisible(m_v > 0);
            }
            return false;
        }
        QWidget *m_s, *m_f;
        double m_v;
    };
    new Filler(stack, fill, v);
    track->setGraphicsEffect(nullptr);
    auto* host = new ShimmerHost(stack, QStringLiteral("Loading progress"));
    auto* outer = new QWidget;
    column(outer)->addWidget(host);
    outer->setAccessibleName(QStringLiteral("Progress"));
    outer->setAccessibleDescription(progressText(v));
    outer->setProperty("progressText", progressText(v));
    return outer;
}

// ---- rows ----

QWidget* ShimmerListRow(bool showLeading, bool showTrailing)
{
    auto* w = new QWidget;
    w->setMinimumHeight(64);
    auto* l = row(w);
    l->setContentsMargins(pad(g3(), g2()));
    if (showLeading) {
        l->addWidget(ShimmerCircle(42));
        gap(l, g3());
    }
    auto* col = new QWidget;
    auto* c = column(col);
    addLeft(c, ShimmerLine(220, 12));
    gap(c, g2());
    addLeft(c, ShimmerLine(340, 10));
    l->addWidget(col, 1);
    if (showTrailing) {
        gap(l, g3());
        l->addWidget(ShimmerBadge(54, 24));
    }
    return w;
}

QWidget* ShimmerDetailRow(bool showLeading, bool showTrailing, bool showSubtitle)
{
    auto* w = new QWidget;
    w->setMinimumHeight(62);
    auto* l = row(w);
    l->setContentsMargins(pad(g3(), g2()));
    if (showLeading) {
        l->addWidget(ShimmerCircle(36));
        gap(l, g3());
    }
    auto* col = new QWidget;
    auto* c = column(col);
    c->addStretch(1);
    addLeft(c, ShimmerLine(210, 12));
    if (showSubtitle) {
        gap(c, g1());
        addLeft(c, ShimmerLine(300, 10));
    }
    c->addStretch(1);
    l->addWidget(col, 1);
    if (showTrailing) {
        gap(l, g3());
        l->addWidget(ShimmerBadge(64, 22));
    }
    return w;
}

QWidget* ShimmerStudentRow(bool showBadge, double minHeight)
{
    auto* w = new QWidget;
    w->setMinimumHeight(int(minHeight));
    auto* l = row(w);
    l->setContentsMargins(pad(g3(), g2()));
    l->addWidget(ShimmerCircle(42));
    gap(l, g3());
    auto* col = new QWidget;
    auto* c = column(col);
    addLeft(c, ShimmerLine(190, 12));
    gap(c, g1());
    addLeft(c, ShimmerLine(260, 10));
    l->addWidget(col, 1);
    if (showBadge) {
        gap(l, g3());
        l->addWidget(ShimmerBadge(58, 22));
    }
    return w;
}

QWidget* ShimmerTableRow(int columnCount, std::vector<int> flexes)
{
    auto* w = new QWidget;
    auto* l = row(w);
    l->setContentsMargins(pad(g3(), g3()));
    for (int i = 0; i < columnCount; ++i) {
        const int flex = size_t(i) < flexes.size() ? flexes[size_t(i)] : 1;
        auto* cell = new QWidget;
        auto* cl = row(cell);
        if (i + 1 < columnCount)
            cl->setContentsMargins(0, 0, int(g3()), 0);
        addLeft(cl, i == 0 ? ShimmerTableCell(160) : ShimmerTableCell());
        l->addWidget(cell, flex);
    }
    return w;
}

QWidget* ShimmerGridCard()
{
    auto* w = new QWidget;
    auto* c = column(w);
    c->setContentsMargins(pad(g2(), g2()));
    c->addWidget(ShimmerImageFrame({}, 120));
    gap(c, 10);
    addLeft(c, ShimmerLine(140, 12));
    gap(c, 8);
    addLeft(c, ShimmerLine(90, 10));
    return w;
}

// ---- lists and blocks ----

namespace {
QWidget* stack(int count, const std::function<QWidget*()>& make, double after = 0)
{
    return stacked(count, [&make](int) { return make(); }, after);
}
}  // namespace

QWidget* ShimmerPaginatedRows(int count, bool showLeading, bool showTrailing, bool showSubtitle, std::optional<QMargins> padding)
{
    return new ShimmerHost(stack(count, [=] { return ShimmerDetailRow(showLeading, showTrailing, showSubtitle); }),
                           QStringLiteral("Loading rows"), padding);
}

QWidget* ShimmerSliverList(int count)
{
    return new ShimmerHost(stack(count, [] { return ShimmerListRow(true, true); }), QStringLiteral("Loading list"));
}

QWidget* ShimmerStudentList(int count, bool showBadge)
{
    return new ShimmerHost(stack(count, [=] { return ShimmerStudentRow(showBadge, 64); }), QStringLiteral("Loading students"));
}

QWidget* ShimmerTable(int rowCount, int columnCount, std::vector<int> flexes)
{
    return new ShimmerHost(stack(rowCount, [=] { return ShimmerTableRow(columnCount, flexes); }), QStringLiteral("Loading table"));
}

QWidget* ShimmerKeyValueBlock(int count, bool showTitle)
{
    auto* w = new QWidget;
    auto* c = column(w);
    if (showTitle) {
        addLeft(c, ShimmerLine(180, 14));
        gap(c, g3());
    }
    for (int i = 0; i < count; ++i) {
        auto* r = new QWidget;
        auto* rl = row(r);
        rl->addWidget(ShimmerLine(110, 10));
        gap(rl, g4());
        auto* value = ShimmerLine(i % 2 == 0 ? 260 : 190, 10);
        rl->addWidget(value, 1, Qt::AlignLeft);
        c->addWidget(r);
        gap(c, g2());
    }
    return new ShimmerHost(w, QStringLiteral("Loading details"), pad(g3(), g3()));
}

QWidget* ShimmerFormSection(int columns)
{
    auto* w = new QWidget;
    auto* c = column(w);
    addLeft(c, ShimmerLine(220, 16));
    gap(c, g4());
    auto* grid = new QWidget;
    auto* gl = new QGridLayout(grid);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(int(g3()));
    const int perRow = columns == 1 ? 1 : 3;
    for (int i = 0; i < 6; ++i) {
        QWidget* f = ShimmerFieldOutline();
        if (columns != 1)
            f->setMaximumWidth(260);
        gl->addWidget(f, i / perRow, i % perRow);
    }
    c->addWidget(grid);
    return new ShimmerHost(w, QStringLiteral("Loading form"), pad(g3(), g3()));
}

QWidget* ShimmerDialogBody(double width, int fieldCount, int rowCount)
{
    auto* w = new QWidget;
    w->setFixedWidth(int(width));
    auto* c = column(w);
    c->setContentsMargins(pad(g4(), g4()));
    addLeft(c, ShimmerLine(220, 16));
    gap(c, g4());
    for (int i = 0; i < fieldCount; ++i) {
        c->addWidget(ShimmerFieldOutline());
        gap(c, g3());
    }
    for (int i = 0; i < rowCount; ++i)
        c->addWidget(ShimmerDetailRow(false, false, true));
    gap(c, g3());
    auto* actions = new QWidget;
    auto* al = row(actions);
    al->addStretch(1);
    al->addWidget(ShimmerButtonSlot(86, 36));
    gap(al, g2());
    al->addWidget(ShimmerButtonSlot(110, 36));
    c->addWidget(actions);
    return new ShimmerHost(w, QStringLiteral("Loading dialog"));
}

QWidget* ShimmerGrid(int itemCount, int crossAccessCount)
{
    auto* w = new QWidget;
    auto* gl = new QGridLayout(w);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(12);
    const int cols = std::max(1, crossAccessCount);
    for (int i = 0; i < itemCount; ++i)
        gl->addWidget(ShimmerGridCard(), i / cols, i % cols);
    for (int c = 0; c < cols; ++c)
        gl->setColumnStretch(c, 1);
    auto* outer = new QWidget;
    auto* ol = column(outer);
    ol->addWidget(w);
    ol->addStretch(1);
    return new ShimmerHost(outer, QStringLiteral("Loading grid"));
}

QWidget* ShimmerActionButton(double width, double height)
{
    auto* host = new ShimmerHost(ShimmerButtonSlot(width, height), QStringLiteral("Action in progress"));
    host->setFixedSize(int(width), int(height));
    return host;
}

QWidget* ShimmerDropdown(double width, double height)
{
    auto* host = new ShimmerHost(ShimmerRoundedRect(width, height), QStringLiteral("Loading options"));
    host->setFixedHeight(int(height));
    return host;
}

QWidget* ShimmerPaginationFooter()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("ShimmerPaginationFooter"));
    auto* l = row(w);
    l->setContentsMargins(0, int(g3()), 0, int(g3()));
    l->addStretch(1);
    l->addWidget(VantelListItemLoader());
    l->addStretch(1);
    return w;
}

namespace {
class PlainSkeleton : public QWidget {
public:
    PlainSkeleton(bool circle, double radius) : m_circle(circle), m_radius(radius)
    {
        onThemeChanged(this, [this] { update(); }, false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(scheme().primaryContainer, 0.34));
        if (m_circle) {
            const int d = std::min(width(), height());
            p.drawEllipse(QRect((width() - d) / 2, (height() - d) / 2, d, d));
        } else {
            p.drawRoundedRect(rect(), m_radius, m_radius);
        }
    }

private:
    bool m_circle;
    double m_radius;
};
}  // namespace

QWidget* CircleSkeleton()
{
    auto* w = new PlainSkeleton(true, 0);
    const int d = int(std::lround(ScreenAdapter::h(42)));
    w->setFixedSize(d, d);
    return w;
}

QWidget* Rectangekeleton()
{
    auto* w = new PlainSkeleton(false, ScreenAdapter::r(currentTheme().radii.md));
    const int d = int(std::lround(ScreenAdapter::h(52)));
    w->setFixedSize(d, d);
    return w;
}

QWidget* BoxSkeleton(std::optional<double> height, std::optional<double> width)
{
    auto* w = new PlainSkeleton(false, ScreenAdapter::r(currentTheme().radii.md));
    if (height)
        w->setFixedHeight(int(std::lround(*height)));
    if (width)
        w->setFixedWidth(int(std::lround(*width)));
    w->setSizePolicy(width ? QSizePolicy::Fixed : QSizePolicy::Expanding, height ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    return w;
}

}  // namespace vantel::ui
