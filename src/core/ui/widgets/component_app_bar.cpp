#include "core/ui/widgets/component_app_bar.h"

#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/routing/router.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/flow_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace vantel::ui {

namespace {
bool isSpacer(QWidget* w) { return w && w->property("vantelSpacer").toBool(); }
bool mobile() { return ScreenAdapter::breakpoint() == Breakpoint::mobile; }
}  // namespace

// ---- ComponentAppBar ----

QWidget* ComponentAppBar::spacer(int width)
{
    auto* s = new QWidget;
    s->setFixedWidth(width);
    s->setProperty("vantelSpacer", true);
    return s;
}

ComponentAppBar::ComponentAppBar(const QString& title, QList<QWidget*> actions, bool keepActionsInline, QWidget* parent)
    : QWidget(parent), m_title(title), m_actions(std::move(actions)), m_keepInline(keepActionsInline)
{
    setObjectName(QStringLiteral("componentAppBar"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, int(ScreenAdapter::h(16)));
    m_frame = new QWidget;
    auto* fl = new QVBoxLayout(m_frame);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setSpacing(0);
    m_row = new QHBoxLayout;
    m_row->setContentsMargins(0, 0, 0, 0);
    if (!m_title.isEmpty()) {
        auto* t = new StyledLabel(m_title, TextStyle::headlineMediumTwo,
                                  [] { return currentTheme().isDark() ? scheme().onSurface : QColor::fromRgba(0xFFF2F6FA); });
        t->setMaxLines(1);
        t->setContentsMargins(int(ScreenAdapter::w(12)), int(ScreenAdapter::h(12)), int(ScreenAdapter::w(12)), int(ScreenAdapter::h(12)));
        m_row->addWidget(t, 1);
    } else {
        m_row->addStretch(1);
    }
    fl->addLayout(m_row);
    m_wrap = new QWidget;
    auto* flow = new FlowLayout(m_wrap, int(ScreenAdapter::w(8)), int(ScreenAdapter::h(4)));
    flow->setCenterRows(true);
    flow->setContentsMargins(int(ScreenAdapter::w(12)), int(ScreenAdapter::h(4)), int(ScreenAdapter::w(12)), int(ScreenAdapter::h(8)));
    fl->addWidget(m_wrap);
    outer->addWidget(m_frame);
    arrange();
}

void ComponentAppBar::arrange()
{
    if (m_actions.isEmpty()) {
        m_wrap->hide();
        return;
    }
    const bool inlineRow = !mobile() || m_actions.size() == 1 || m_keepInline;
    if (inlineRow == m_inline && m_row->count() > 1 + m_actions.size() - 1 && m_actions.first()->parentWidget())
        return;
    m_inline = inlineRow;
    for (QWidget* a : m_actions) {
        m_row->removeWidget(a);
        m_wrap->layout()->removeWidget(a);
    }
    if (m_inline) {
        for (QWidget* a : m_actions) {
            a->setVisible(true);
            m_row->addWidget(a, 0, Qt::AlignVCenter);
        }
        m_row->addSpacing(int(ScreenAdapter::w(8)));
        m_wrap->hide();
    } else {
        for (QWidget* a : m_actions) {
            if (isSpacer(a)) {
                a->setParent(m_wrap);
                a->hide();  // fixed gaps make no sense in a wrapping row
                continue;
            }
            a->setVisible(true);
            m_wrap->layout()->addWidget(a);
        }
        m_wrap->show();
    }
}

void ComponentAppBar::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    arrange();
}

void ComponentAppBar::paintEvent(QPaintEvent*)
{
    const bool dark = currentTheme().isDark();
    const auto& s = scheme();
    BoxDecoration d = boxDecoration();
    d.fill = dark ? (s.surfaceContainerLow.isValid() ? s.surfaceContainerLow : s.surface) : QColor::fromRgba(0xFF0C1A2B);
    d.border = s.outlineVariantOr();
    d.borderWidth = 0.9;
    d.radius = ScreenAdapter::r(5);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintDecoration(p, QRectF(m_frame->geometry()), d);
}

// ---- BackTopBar ----

void BackTopBar::defaultBack(QWidget* from)
{
    Router* router = Router::of(from);
    if (router && router->canPop()) {
        router->pop();
        return;
    }
    for (QWidget* p = from; p; p = p->parentWidget())
        if (auto* shell = p->findChild<ShellNavigation*>(QString(), Qt::FindDirectChildrenOnly)) {
            shell->goBranch(0);
            return;
        }
}

namespace {
class Panel : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(scheme().outlineVariantOr(), 1));
        p.setBrush(scheme().surface);
        const double r = ScreenAdapter::r(8);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }
};
}  // namespace

BackTopBar::BackTopBar(const QString& title, const QString& svgIconPath, std::optional<QIcon> icon, std::function<void()> onBack,
                       QWidget* trailing, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("backTopBar"));
    const bool narrow = mobile();
    const int height = int(ScreenAdapter::h(narrow ? 40 : 50));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* backContent = new QWidget;
    auto* bl = new QHBoxLayout(backContent);
    const int pad = int(ScreenAdapter::w(narrow ? 8 : 12));
    bl->setContentsMargins(pad, 0, pad, 0);
    auto* arrow = new QLabel(QStringLiteral("←"));
    arrow->setStyleSheet(QStringLiteral("color: %1; font-size: %2px;").arg(scheme().primary.name()).arg(int(ScreenAdapter::h(18))));
    bl->addWidget(arrow);
    bl->addSpacing(int(ScreenAdapter::w(8)));
    bl->addWidget(new StyledLabel(tx("back"), TextStyle::headlineMediumOne, role::primary()));
    QWidget* self = this;
    auto* back = new CommentHoverTile(backContent, [self, onBack] {
        if (onBack)
            onBack();
        else
            defaultBack(self);
    });
    back->setObjectName(QStringLiteral("backButton"));
    back->setFixedHeight(height);
    row->addWidget(back);
    row->addSpacing(int(ScreenAdapter::w(12)));

    auto* panel = new Panel;
    panel->setObjectName(QStringLiteral("titlePanel"));
    panel->setFixedHeight(height);
    auto* pl = new QHBoxLayout(panel);
    const int tpad = int(ScreenAdapter::w(narrow ? 8 : 16));
    pl->setContentsMargins(tpad, 0, tpad, 0);
    if (icon || !svgIconPath.isEmpty()) {
        auto* i = new QLabel;
        i->setObjectName(QStringLiteral("titleIcon"));
        const int s = int(ScreenAdapter::h(25));
        i->setPixmap(icon ? icon->pixmap(s, s) : svgIcon(svgIconPath, QSize(s, s)));
        i->setProperty("fromSvg", !icon.has_value());
        pl->addWidget(i);
        pl->addSpacing(int(ScreenAdapter::w(12)));
    }
    auto* t = new StyledLabel(title, TextStyle::headlineMediumOne, role::onSurface());
    t->setMaxLines(1);
    pl->addWidget(t, 1);
    if (trailing)
        pl->addWidget(trailing);
    row->addWidget(panel, 1);
}

BackTopBasePage::BackTopBasePage(QWidget* child, const char* titleKey, QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(int(ScreenAdapter::w(24)), int(ScreenAdapter::h(20)), int(ScreenAdapter::w(32)), 0);
    l->addWidget(new BackTopBar(tx(titleKey), QStringLiteral(":/assets/images/world.svg")));
    l->addSpacing(int(ScreenAdapter::h(20)));
    l->addWidget(child, 1);
}

// ---- sliding segments ----

SlidingSegments::SlidingSegments(QStringList labels, int selected, Look look, QWidget* parent)
    : QWidget(parent), m_labels(std::move(labels)), m_selected(selected), m_thumb(selected), m_look(std::move(look)),
      m_anim(this, "thumb")
{
    setObjectName(QStringLiteral("slidingSegments"));
    setCursor(Qt::PointingHandCursor);
    m_anim.setDuration(currentTheme().motion.medium);
    m_anim.setEasingCurve(m_look.curve);
}

QSize SlidingSegments::sizeHint() const { return {int(120 * std::max<qsizetype>(1, m_labels.size())), int(ScreenAdapter::h(m_look.segmentHeight + 2 * m_look.inner))}; }

void SlidingSegments::setSelected(int index, bool animate)
{
    if (index < 0 || index >= m_labels.size())
        return;
    m_selected = index;
    m_anim.stop();
    if (animate) {
        m_anim.setStartValue(m_thumb);
        m_anim.setEndValue(double(index));
        m_anim.start();
    } else {
        setThumb(index);
    }
    update();
}

void SlidingSegments::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_labels.isEmpty())
        return;
    const int i = std::clamp(int(e->position().x() / (double(width()) / m_labels.size())), 0, int(m_labels.size()) - 1);
    if (i != m_selected) {
        setSelected(i);
        Q_EMIT chosen(i);
    }
}

void SlidingSegments::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = ScreenAdapter::r(m_look.radius);
    p.setPen(QPen(m_look.border, m_look.borderWidth));
    p.setBrush(m_look.frame);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    if (m_labels.isEmpty())
        return;
    const double inner = ScreenAdapter::h(m_look.inner);
    const QRectF area = QRectF(rect()).adjusted(inner, inner, -inner, -inner);
    const double w = area.width() / m_labels.size();
    const QRectF thumb(area.left() + m_thumb * w, area.top(), w, area.height());
    for (const Shadow& s : currentTheme().elevation.level1) {
        p.setPen(Qt::NoPen);
        p.setBrush(s.color);
        p.drawRoundedRect(thumb.translated(0, s.dy), r, r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(m_look.thumb);
    p.drawRoundedRect(thumb, r, r);
    for (int i = 0; i < m_labels.size(); ++i) {
        const bool sel = i == m_selected;
        QFont f = textFont(sel ? TextStyle::headlineMediumOne : TextStyle::bodySmall);
        f.setPointSizeF(ScreenAdapter::sp(sel ? m_look.selectedSize : m_look.otherSize) * 0.75);
        f.setWeight(sel ? QFont::Bold : QFont::DemiBold);
        p.setFont(f);
        p.setPen(sel ? scheme().onPrimary : scheme().onSurfaceVariantOr());
        const QRectF cell(area.left() + i * w, area.top(), w, area.height());
        p.drawText(cell.adjusted(6, 0, -6, 0), Qt::AlignCenter,
                   QFontMetrics(f).elidedText(m_labels[i], Qt::ElideRight, int(cell.width()) - 12));
    }
}

namespace {
QStringList translated(const QStringList& keys)
{
    QStringList out;
    for (const QString& k : keys)
        out << tx(k.toUtf8().constData());
    return out;
}
}  // namespace

SlidingTopBar::SlidingTopBar(std::shared_ptr<IndexValue> selectedIndex, QStringList labelKeys, std::optional<QColor> backgroundColor,
                             std::function<void(int)> onChanged, QWidget* parent)
    : QWidget(parent), m_index(std::move(selectedIndex))
{
    const auto& s = scheme();
    SlidingSegments::Look look;
    look.frame = backgroundColor ? *backgroundColor : (s.surfaceContainerLow.isValid() ? s.surfaceContainerLow : s.surface);
    look.border = withAlpha(s.outlineVariantOr(), 0.78);
    look.thumb = s.primary;
    look.curve = currentTheme().motion.curveInOut();
    m_segments = new SlidingSegments(translated(labelKeys), m_index ? m_index->state() : 0, look);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, int(ScreenAdapter::h(mobile() ? 10 : 16)));
    m_segments->setFixedHeight(int(ScreenAdapter::h(mobile() ? 42 : 46)));
    l->addWidget(m_segments);
    connect(m_segments, &SlidingSegments::chosen, this, [this, onChanged](int i) {
        if (m_index)
            m_index->setState(i);
        if (onChanged)
            onChanged(i);
    });
    if (m_index)
        m_listener = m_index->addListener([this] {
            if (m_segments->selected() != m_index->state())
                m_segments->setSelected(m_index->state());
        });
}

SlidingTopBar::~SlidingTopBar()
{
    if (m_index && m_listener)
        m_index->removeListener(m_listener);
}

SlidingTopBar2::SlidingTopBar2(std::shared_ptr<IndexValue> selectedIndex, QStringList labels, std::function<void(int)> onChanged,
                               int bottomPadding, QWidget* parent)
    : QWidget(parent)
{
    const auto& s = scheme();
    SlidingSegments::Look look;
    look.frame = s.surfaceContainer.isValid() ? s.surfaceContainer : s.surface;
    look.border = withAlpha(s.outlineVariantOr(), 0.78);
    look.thumb = s.primary;
    look.inner = 0;
    look.selectedSize = 14;
    look.otherSize = 12;
    look.curve = currentTheme().motion.curveOut();
    QStringList shown;
    for (const QString& k : labels)
        shown << (k.contains(u'_') || k == k.toLower() ? tx(k.toUtf8().constData()) : k);
    m_segments = new SlidingSegments(shown, selectedIndex ? selectedIndex->state() : 0, look);
    m_segments->setFixedHeight(int(ScreenAdapter::h(48)));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, int(ScreenAdapter::h(bottomPadding)));
    l->addWidget(m_segments);
    connect(m_segments, &SlidingSegments::chosen, this, [selectedIndex, onChanged](int i) {
        if (selectedIndex)
            selectedIndex->setState(i);
        if (onChanged)
            onChanged(i);
    });
}

// ---- segmented choosers ----

CustomSegmented::CustomSegmented(std::shared_ptr<TextValue> selected, QList<QPair<QString, QString>> options,
                                 std::optional<double> width, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customSegmented"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QString current = selected ? selected->state() : QString();
    for (int i = 0; i < options.size(); ++i) {
        const auto [key, value] = options[i];
        auto* b = new OutlineCustomButton(tx(key.toUtf8().constData()), value == current);
        b->setObjectName(QStringLiteral("segment"));
        b->setProperty("value", value);
        b->setPadding(16, 12);
        connect(b, &QAbstractButton::clicked, this, [this, selected, value] {
            if (selected)
                selected->setState(value);
            for (auto* other : m_buttons)
                static_cast<OutlineCustomButton*>(other)->setSelected(other->property("value").toString() == value);
        });
        m_buttons << b;
        row->addWidget(b, 1);
    }
    if (width)
        setFixedWidth(int(ScreenAdapter::w(*width)));
}

QStringList CustomMultiSegmented::toggled(const QStringList& selected, const QString& value, bool on, bool multiSelect)
{
    if (!multiSelect)
        return {value};
    QStringList next = selected;
    if (on) {
        if (!next.contains(value))
            next << value;
    } else {
        next.removeAll(value);
    }
    return next;
}

CustomMultiSegmented::CustomMultiSegmented(QStringList selectedValues, QList<QPair<QString, QString>> options, bool multiSelect,
                                           std::function<void(QStringList)> onChanged, QWidget* parent)
    : QWidget(parent)
{
    auto* flow = new FlowLayout(this, int(ScreenAdapter::w(8)), int(ScreenAdapter::h(8)));
    for (const auto& [label, value] : options) {
        const bool on = selectedValues.contains(value);
        auto* chip = new OutlineCustomButton(label, on);
        chip->setObjectName(QStringLiteral("filterChip"));
        connect(chip, &QAbstractButton::clicked, this, [selectedValues, value, on, multiSelect, onChanged] {
            if (onChanged)
                onChanged(toggled(selectedValues, value, !on, multiSelect));
        });
        m_chips << chip;
        flow->addWidget(chip);
    }
}

}  // namespace vantel::ui
