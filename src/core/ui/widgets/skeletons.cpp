// The skeleton layouts of the program's recurring content beyond the list
// rows in shimmer.cpp: staff, finance, posts and comments, notifications,
// timetables, cards, headers and the calendar strip.

#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/shimmer.h"
#include "core/ui/widgets/shimmer_parts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vantel::ui {

using namespace shimmer;

namespace {

// Runs `fn` with the widget's width whenever it is laid out anew.
class WidthWatch : public QObject {
public:
    WidthWatch(QWidget* w, std::function<void(int)> fn) : QObject(w), m_fn(std::move(fn)) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
            m_fn(static_cast<QWidget*>(o)->width());
        return false;
    }

private:
    std::function<void(int)> m_fn;
};

QWidget* widgetOf(QBoxLayout*& l, bool horizontal)
{
    auto* w = new QWidget;
    l = horizontal ? static_cast<QBoxLayout*>(row(w)) : static_cast<QBoxLayout*>(column(w));
    return w;
}

// A column of left-aligned lines, `spacing` apart, centred vertically.
QWidget* centredLines(std::initializer_list<QWidget*> lines, double spacing)
{
    QBoxLayout* c = nullptr;
    auto* col = widgetOf(c, false);
    c->addStretch(1);
    bool first = true;
    for (QWidget* line : lines) {
        if (!first)
            gap(c, spacing);
        first = false;
        addLeft(c, line);
    }
    c->addStretch(1);
    return col;
}

// A card box holding one layout, with the given padding.
ShimmerCard* cardBox(QBoxLayout*& inner, bool horizontal, QMargins padding)
{
    auto* card = new ShimmerCard(cardRadius());
    inner = horizontal ? static_cast<QBoxLayout*>(row(card)) : static_cast<QBoxLayout*>(column(card));
    inner->setContentsMargins(padding);
    return card;
}

QWidget* avatarOrRect(bool square, double size, double radius)
{
    if (square)
        return ShimmerRoundedRect(size, size, radius);
    return ShimmerCircle(size);
}

}  // namespace

double clampedLineWidth(double available, double fraction, double low, double high)
{
    return std::clamp(available * fraction, low, high);
}

int calendarStripDayCount(double innerWidth, double gapWidth)
{
    return std::clamp(int(std::floor(innerWidth / (44 + gapWidth))), 4, 10);
}

// ---- rows ----

QWidget* ShimmerStaffRow()
{
    auto* w = new QWidget;
    w->setMinimumHeight(72);
    auto* l = row(w);
    l->setContentsMargins(pad(g3(), g2()));
    l->addWidget(ShimmerCircle(42));
    gap(l, g3());
    l->addWidget(centredLines({ShimmerLine(180, 12), ShimmerLine(300, 10), ShimmerLine(140, 9)}, g1()), 1);
    return w;
}

QWidget* ShimmerFinanceListRow(const FinanceRowOptions& o)
{
    QBoxLayout* l = nullptr;
    auto* card = cardBox(l, true, pad(g3(), g2()));
    card->setMinimumHeight(int(o.minHeight));
    if (o.showIndex) {
        l->addWidget(ShimmerLine(24, 10));
        gap(l, g3());
    }
    if (o.showAvatar) {
        l->addWidget(avatarOrRect(o.squareAvatar, o.avatarSize, currentTheme().radii.sm));
        gap(l, g3());
    }
    l->addWidget(centredLines({ShimmerLine(180, 12), ShimmerLine(110, 10)}, 6), 3);
    if (o.showSecondary) {
        gap(l, g3());
        l->addWidget(centredLines({ShimmerLine(120, 10), ShimmerLine(72, 9)}, 6), 2);
    }
    if (o.showAmount || o.showStatus) {
        gap(l, g3());
        QBoxLayout* e = nullptr;
        auto* end = widgetOf(e, false);
        e->addStretch(1);
        if (o.showAmount)
            e->addWidget(ShimmerLine(76, 11), 0, Qt::AlignRight);
        if (o.showAmount && o.showStatus)
            gap(e, g1());
        if (o.showStatus)
            e->addWidget(ShimmerBadge(64, 20), 0, Qt::AlignRight);
        e->addStretch(1);
        l->addWidget(end);
    }
    if (o.showTrailingIcon) {
        gap(l, g3());
        l->addWidget(ShimmerCircle(22));
    }
    return card;
}

QWidget* ShimmerCommentRow(bool showActions)
{
    auto* w = new QWidget;
    auto* outer = column(w);
    outer->setContentsMargins(pad(g3(), g2()));
    QBoxLayout* top = nullptr;
    auto* topRow = widgetOf(top, true);
    top->addWidget(ShimmerCircle(50), 0, Qt::AlignTop);
    gap(top, g2());
    QBoxLayout* c = nullptr;
    auto* col = widgetOf(c, false);
    QBoxLayout* head = nullptr;
    auto* headRow = widgetOf(head, true);
    head->addWidget(ShimmerLine(140, 12));
    head->addStretch(1);
    head->addWidget(ShimmerLine(48, 9));
    gap(head, g1());
    head->addWidget(ShimmerCircle(18));
    c->addWidget(headRow);
    gap(c, g1());
    c->addWidget(ShimmerLine({}, 10));
    gap(c, g1());
    addLeft(c, ShimmerLine(260, 10));
    top->addWidget(col, 1, Qt::AlignTop);
    outer->addWidget(topRow);
    if (showActions) {
        gap(outer, g1());
        QBoxLayout* a = nullptr;
        auto* actions = widgetOf(a, true);
        a->setContentsMargins(int(g2() + 50), 0, 0, 0);
        a->addWidget(ShimmerLine(36, 9));
        gap(a, g2());
        a->addWidget(ShimmerIconChip(46, 20));
        gap(a, g2());
        a->addWidget(ShimmerLine(62, 9));
        a->addStretch(1);
        outer->addWidget(actions);
    }
    return w;
}

QWidget* ShimmerNotificationTile(bool showAction, std::optional<QMargins> padding)
{
    auto* w = new QWidget;
    auto* l = row(w);
    l->setContentsMargins(padding.value_or(pad(g3(), g2())));
    l->addWidget(ShimmerCircle(42));
    gap(l, g2());
    QBoxLayout* c = nullptr;
    auto* col = widgetOf(c, false);
    QBoxLayout* first = nullptr;
    auto* firstRow = widgetOf(first, true);
    ShimmerShape* title = ShimmerLine(120, 12);
    first->addWidget(title);
    first->addStretch(1);
    first->addWidget(ShimmerLine(50, 9));
    c->addWidget(firstRow);
    gap(c, g1());
    QBoxLayout* second = nullptr;
    auto* secondRow = widgetOf(second, true);
    ShimmerShape* body = nullptr;
    if (showAction) {
        second->addWidget(ShimmerLine({}, 10), 1, Qt::AlignVCenter);
        gap(second, g1());
        second->addWidget(ShimmerButtonSlot(72, 24));
    } else {
        body = ShimmerLine(140, 10);
        second->addWidget(body);
        second->addStretch(1);
    }
    c->addWidget(secondRow);
    l->addWidget(col, 11);
    // The lines follow the width the text column gets.
    new WidthWatch(col, [title, body](int width) {
        title->setShapeWidth(clampedLineWidth(width, 0.58, 120, 260));
        if (body)
            body->setShapeWidth(clampedLineWidth(width, 0.6, 140, 360));
    });
    return w;
}

QWidget* ShimmerTodaysActivityRow(bool showSubtitle, std::optional<QMargins> padding)
{
    auto* w = new QWidget;
    auto* c = column(w);
    c->setContentsMargins(padding.value_or(pad(g3(), g2())));
    QBoxLayout* first = nullptr;
    auto* firstRow = widgetOf(first, true);
    ShimmerShape* title = ShimmerLine(120, 12);
    first->addWidget(title);
    first->addStretch(1);
    first->addWidget(ShimmerLine(50, 9));
    c->addWidget(firstRow);
    ShimmerShape* subtitle = nullptr;
    if (showSubtitle) {
        gap(c, g1());
        subtitle = ShimmerLine(160, 10);
        addLeft(c, subtitle);
    }
    new WidthWatch(w, [w, title, subtitle](int) {
        const int width = w->contentsRect().width();
        title->setShapeWidth(clampedLineWidth(width, 0.62, 120, 320));
        if (subtitle)
            subtitle->setShapeWidth(clampedLineWidth(width, 0.8, 160, 480));
    });
    return w;
}

QWidget* ShimmerSelectionRow(bool squareLeading, bool showTrailing, double leadingSize)
{
    auto* w = new QWidget;
    auto* l = row(w);
    l->setContentsMargins(pad(g3(), g2()));
    l->addWidget(avatarOrRect(squareLeading, leadingSize, cardRadius()));
    gap(l, g3());
    l->addWidget(ShimmerLine(220, 12), 1, Qt::AlignLeft | Qt::AlignVCenter);
    if (showTrailing) {
        gap(l, g3());
        l->addWidget(ShimmerCircle(20));
    }
    return new ShimmerHost(w, QStringLiteral("Loading selection row"));
}

QWidget* ShimmerStatTile(bool squareIcon)
{
    auto* w = new QWidget;
    auto* l = row(w);
    l->setContentsMargins(pad(g3(), g3()));
    l->addWidget(avatarOrRect(squareIcon, 44, cardRadius()));
    gap(l, g3());
    QBoxLayout* c = nullptr;
    auto* col = widgetOf(c, false);
    addLeft(c, ShimmerLine(90, 22));
    gap(c, 8);
    addLeft(c, ShimmerLine(150, 10));
    l->addWidget(col, 1);
    return w;
}

QWidget* ShimmerDesignationCard()
{
    auto* w = new QWidget;
    auto* c = column(w);
    c->setContentsMargins(pad(g3(), g3()));
    addLeft(c, ShimmerLine(160, 14));
    gap(c, 10);
    addLeft(c, ShimmerLine(240, 10));
    gap(c, 10);
    addLeft(c, ShimmerButtonSlot(120, 34));
    return w;
}

QWidget* ShimmerTimetableCard()
{
    QBoxLayout* l = nullptr;
    auto* card = cardBox(l, true, QMargins());
    l->addWidget(ShimmerImageFrame({}, 96), 1, Qt::AlignVCenter);
    QBoxLayout* c = nullptr;
    auto* col = widgetOf(c, false);
    c->setContentsMargins(pad(g3(), g3()));
    addLeft(c, ShimmerLine(160, 13));
    gap(c, g1());
    addLeft(c, ShimmerLine(220, 10));
    gap(c, g1());
    addLeft(c, ShimmerLine(280, 10));
    gap(c, g1());
    addLeft(c, ShimmerLine(180, 9));
    gap(c, g1());
    addLeft(c, ShimmerBadge(110, 24));
    l->addWidget(col, 3);
    return card;
}

QWidget* ShimmerPostCard()
{
    QBoxLayout* c = nullptr;
    auto* card = cardBox(c, false, pad(g3(), g3()));
    QBoxLayout* head = nullptr;
    auto* headRow = widgetOf(head, true);
    head->addWidget(ShimmerCircle(35), 0, Qt::AlignTop);
    gap(head, g2());
    QBoxLayout* who = nullptr;
    auto* whoCol = widgetOf(who, false);
    QBoxLayout* names = nullptr;
    auto* namesRow = widgetOf(names, true);
    names->setSpacing(int(g1()));
    names->addWidget(ShimmerLine(150, 12), 0, Qt::AlignVCenter);
    names->addWidget(ShimmerLine(48, 9), 0, Qt::AlignVCenter);
    names->addWidget(ShimmerBadge(54, 16), 0, Qt::AlignVCenter);
    names->addStretch(1);
    who->addWidget(namesRow);
    gap(who, g1());
    addLeft(who, ShimmerLine(120, 9));
    head->addWidget(whoCol, 1, Qt::AlignTop);
    gap(head, g2());
    head->addWidget(ShimmerCircle(18), 0, Qt::AlignTop);
    c->addWidget(headRow);
    gap(c, g3());
    c->addWidget(ShimmerLine({}, 12));
    gap(c, g1());
    addLeft(c, ShimmerLine(280, 10));
    gap(c, g3());
    c->addWidget(ShimmerImageFrame({}, 190));
    gap(c, g3());
    QBoxLayout* counts = nullptr;
    auto* countsRow = widgetOf(counts, true);
    counts->addWidget(ShimmerLine(74, 9));
    counts->addStretch(1);
    counts->addWidget(ShimmerLine(92, 9));
    c->addWidget(countsRow);
    gap(c, g2());
    c->addWidget(ShimmerDivider());
    gap(c, g2());
    QBoxLayout* actions = nullptr;
    auto* actionsRow = widgetOf(actions, true);
    for (int i = 0; i < 4; ++i)
        actions->addWidget(ShimmerIconChip(64, 28), 1, Qt::AlignCenter);
    c->addWidget(actionsRow);
    return card;
}

QWidget* ShimmerCalendarStrip()
{
    auto* w = new QWidget;
    w->setFixedHeight(80);
    auto* c = column(w);
    c->setContentsMargins(pad(g3(), 0));
    QBoxLayout* head = nullptr;
    auto* headRow = widgetOf(head, true);
    head->addWidget(ShimmerCircle(24));
    gap(head, g2());
    head->addWidget(ShimmerLine(120, 12));
    head->addStretch(1);
    head->addWidget(ShimmerCircle(24));
    c->addWidget(headRow);
    gap(c, g2());
    QBoxLayout* days = nullptr;
    auto* daysRow = widgetOf(days, true);
    std::vector<QWidget*> cells;
    for (int i = 0; i < 10; ++i) {
        auto* cell = ShimmerRoundedRect(44, 1);
        cell->setMinimumHeight(8);
        cell->setMaximumHeight(QWIDGETSIZE_MAX);
        cell->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        cell->setFixedWidth(44);
        days->addWidget(cell);
        gap(days, g2());
        cells.push_back(cell);
    }
    days->addStretch(1);
    c->addWidget(daysRow, 1);
    new WidthWatch(w, [w, cells](int) {
        const int n = calendarStripDayCount(w->contentsRect().width(), g2());
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i]->setVisible(int(i) < n);
    });
    return w;
}

// ---- lists and blocks ----

QWidget* ShimmerStaffList()
{
    return new ShimmerHost(stacked(8, [](int) { return ShimmerStaffRow(); }), QStringLiteral("Loading staff"));
}

QWidget* ShimmerFinanceList(int count, const FinanceRowOptions& options)
{
    return new ShimmerHost(stacked(count, [&options](int) { return ShimmerFinanceListRow(options); }, g3()),
                           QStringLiteral("Loading finance rows"));
}

QWidget* ShimmerPostList()
{
    return new ShimmerHost(stacked(3, [](int) { return ShimmerPostCard(); }, g3()), QStringLiteral("Loading posts"));
}

QWidget* ShimmerCommentList(bool showActions)
{
    return new ShimmerHost(stacked(3, [showActions](int) { return ShimmerCommentRow(showActions); }, g3()),
                           QStringLiteral("Loading comments"));
}

QWidget* ShimmerTimetableList()
{
    return new ShimmerHost(stacked(2, [](int) { return ShimmerTimetableCard(); }, g3()), QStringLiteral("Loading timetable"));
}

QWidget* ShimmerDesignationList(int count, const QString& label)
{
    return new ShimmerHost(stacked(count, [](int) { return ShimmerDesignationCard(); }), label);
}

QWidget* ShimmerInfoCard(bool showLeading, bool showTrailing, int lineCount, std::optional<QMargins> padding)
{
    QBoxLayout* c = nullptr;
    auto* card = cardBox(c, false, pad(g3(), g3()));
    QBoxLayout* head = nullptr;
    auto* headRow = widgetOf(head, true);
    if (showLeading) {
        head->addWidget(ShimmerCircle(42));
        gap(head, g3());
    }
    QBoxLayout* t = nullptr;
    auto* titles = widgetOf(t, false);
    addLeft(t, ShimmerLine(220, 14));
    gap(t, 8);
    addLeft(t, ShimmerLine(300, 10));
    head->addWidget(titles, 1);
    if (showTrailing) {
        gap(head, g3());
        head->addWidget(ShimmerBadge(72, 26));
    }
    c->addWidget(headRow);
    gap(c, g3());
    for (int i = 0; i < lineCount; ++i) {
        if (i + 1 == lineCount)
            addLeft(c, ShimmerLine(220, 10));
        else
            c->addWidget(ShimmerLine({}, 10));
        gap(c, g2());
    }
    if (showTrailing) {
        gap(c, g3());
        QBoxLayout* b = nullptr;
        auto* badges = widgetOf(b, true);
        b->addWidget(ShimmerBadge(88, 28));
        gap(b, g2());
        b->addWidget(ShimmerBadge(108, 28));
        b->addStretch(1);
        c->addWidget(badges);
    }
    return new ShimmerHost(card, QStringLiteral("Loading details"), padding.value_or(pad(g3(), g3())));
}

QWidget* ShimmerTopBar(bool showLeading, bool showSearch, bool showActions, bool showSubtitle)
{
    auto* w = new QWidget;
    auto* l = row(w);
    l->setContentsMargins(pad(g4(), g3()));
    if (showLeading) {
        l->addWidget(ShimmerCircle(34));
        gap(l, g2());
    }
    QBoxLayout* t = nullptr;
    auto* titles = widgetOf(t, false);
    addLeft(t, ShimmerLine(180, 18));
    if (showSubtitle) {
        gap(t, 8);
        addLeft(t, ShimmerLine(280, 10));
    }
    l->addWidget(titles, 1);
    if (showSearch) {
        gap(l, g4());
        l->addWidget(ShimmerRoundedRect(250, 40));
    }
    if (showActions) {
        gap(l, g3());
        l->addWidget(ShimmerCircle(34));
        gap(l, g2());
        l->addWidget(ShimmerCircle(34));
    }
    gap(l, g3());
    l->addWidget(ShimmerCircle(40));
    gap(l, g2());
    QBoxLayout* u = nullptr;
    auto* user = widgetOf(u, false);
    addLeft(u, ShimmerLine(120, 12));
    gap(u, 6);
    addLeft(u, ShimmerLine(86, 9));
    l->addWidget(user);
    return new ShimmerHost(w, QStringLiteral("Loading header"));
}

QWidget* ShimmerPostComposer()
{
    auto* w = new QWidget;
    auto* c = column(w);
    c->setContentsMargins(pad(g3(), g3()));
    QBoxLayout* head = nullptr;
    auto* headRow = widgetOf(head, true);
    head->addWidget(ShimmerCircle(55));
    gap(head, g3());
    QBoxLayout* t = nullptr;
    auto* titles = widgetOf(t, false);
    addLeft(t, ShimmerLine(180, 14));
    gap(t, 8);
    addLeft(t, ShimmerLine(260, 10));
    head->addWidget(titles, 1);
    c->addWidget(headRow);
    gap(c, g3());
    c->addWidget(ShimmerRoundedRect({}, 72));
    gap(c, g3());
    QBoxLayout* b = nullptr;
    auto* badges = widgetOf(b, true);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            gap(b, 10);
        b->addWidget(ShimmerBadge(92, 28));
    }
    b->addStretch(1);
    c->addWidget(badges);
    return new ShimmerHost(w, QStringLiteral("Loading post composer"));
}

QWidget* ShimmerRecommendationPanel()
{
    auto* w = new QWidget;
    auto* c = column(w);
    c->setContentsMargins(pad(0, g2()));
    QBoxLayout* t = nullptr;
    auto* title = widgetOf(t, true);
    t->setContentsMargins(pad(g3(), g2()));
    addLeft(t, ShimmerLine(160, 18));
    c->addWidget(title);
    for (int i = 0; i < 4; ++i)
        c->addWidget(ShimmerListRow(true, true));
    return new ShimmerHost(w, QStringLiteral("Loading recommendations"));
}

QWidget* ShimmerSliverAvatarRowGrid()
{
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(int(g3()));
    std::vector<QWidget*> cells;
    for (int i = 0; i < 6; ++i) {
        auto* cell = new ShimmerCard(cardRadius());
        cells.push_back(cell);
        auto* l = row(cell);
        l->setContentsMargins(pad(g3(), g2()));
        l->addWidget(ShimmerCircle(42));
        gap(l, g2());
        QBoxLayout* t = nullptr;
        auto* titles = widgetOf(t, false);
        t->addStretch(1);
        addLeft(t, ShimmerLine(140, 11));
        gap(t, 6);
        addLeft(t, ShimmerLine(96, 9));
        t->addStretch(1);
        l->addWidget(titles, 1);
        gap(l, g2());
        l->addWidget(ShimmerCircle(18));
        grid->addWidget(cell, i / 2, i % 2);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Cells keep a width to height of 3.8 (never lower than their content).
    new WidthWatch(w, [cells](int width) {
        const double cell = (width - g3()) / 2;
        const int height = std::max(int(std::lround(42 + 2 * g2())), int(std::lround(cell / 3.8)));
        for (QWidget* c : cells)
            c->setFixedHeight(height);
    });
    return new ShimmerHost(w, QStringLiteral("Loading people"));
}

QWidget* ShimmerSliverVideoRowList()
{
    auto* list = stacked(4, [](int) {
        auto* r = new QWidget;
        auto* l = row(r);
        l->setContentsMargins(pad(0, g2()));
        l->addWidget(ShimmerRoundedRect(30, 30, 6));
        gap(l, g3());
        l->addWidget(ShimmerLine({}, 10), 1);
        gap(l, g3());
        l->addWidget(ShimmerCircle(24));
        return r;
    });
    return new ShimmerHost(list, QStringLiteral("Loading videos"));
}

QWidget* ShimmerMenuCard()
{
    auto* w = new QWidget;
    w->setFixedSize(150, 150);
    auto* c = column(w);
    c->setContentsMargins(pad(g3(), g3()));
    c->addStretch(1);
    addLeft(c, ShimmerCircle(44));
    gap(c, g3());
    addLeft(c, ShimmerLine(92, 12));
    c->addStretch(1);
    auto* host = new ShimmerHost(w, QStringLiteral("Loading menu card"));
    host->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return host;
}

}  // namespace vantel::ui
