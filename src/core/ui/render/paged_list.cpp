#include "core/ui/render/paged_list.h"

#include "core/layout/screen.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/search_input.h"
#include "core/ui/widgets/shimmer.h"

#include <QApplication>
#include <QCache>
#include <QEvent>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vantel::ui {

namespace {

// The shaped (laid out, cut with "…") texts of the cells painted lately. Laying
// text out is what a frame of a list costs; a cell painted again (a repaint
// after a page was appended, a scroll back) reuses its shaped text, so a frame
// costs the same at any length and only cells new to the screen are shaped.
class ShapedTexts {
public:
    const QStaticText& get(int row, int slot, const QString& text, const QFont& font, int width)
    {
        const quint64 key = (quint64(quint32(row)) << 8) | quint64(slot & 0xff);
        Entry* e = m_cache.object(key);
        if (!e || e->width != width || e->text != text || e->font != font) {
            e = new Entry{text, width, font, shape(text, font, width)};
            m_cache.insert(key, e);
        }
        return e->shaped;
    }
    void clear() { m_cache.clear(); }

private:
    struct Entry {
        QString text;
        int width;
        QFont font;
        QStaticText shaped;
    };
    static QStaticText shape(QString text, const QFont& font, int width)
    {
        text.replace(u'\n', u' ');
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.setPerformanceHint(QStaticText::AggressiveCaching);
        st.prepare(QTransform(), font);
        if (st.size().width() > width) {
            st.setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, width)));
            st.prepare(QTransform(), font);
        }
        return st;
    }
    // A few screens of cells.
    QCache<quint64, Entry> m_cache{3000};
};

// Grid cells: a card with the first column as its title and the others below.
class CardDelegate : public QStyledItemDelegate {
public:
    explicit CardDelegate(QObject* parent) : QStyledItemDelegate(parent)
    {
        onThemeChanged(this, [this] { m_texts.clear(); }, false);
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        const bool hovered = option.state & QStyle::State_MouseOver;
        const QRectF r = QRectF(option.rect).adjusted(6, 6, -6, -8);
        paintDecoration(*p, r, interactiveBoxDecoration(hovered));
        const QAbstractItemModel* m = index.model();
        double y = r.top() + 14;
        for (int c = 0; c < m->columnCount(); ++c) {
            const TextStyle style = c == 0 ? TextStyle::headlineSmall : TextStyle::bodySmall;
            const QFont f = textFont(style);
            p->setFont(f);
            p->setPen(c == 0 ? scheme().onSurface : textColor(style));
            const QStaticText& text = m_texts.get(index.row(), c, m->index(index.row(), c).data().toString(), f, int(r.width() - 28));
            p->drawStaticText(QPointF(r.left() + 14, y), text);
            y += QFontMetricsF(f).lineSpacing() + (c == 0 ? 6 : 2);
            if (y > r.bottom() - 10)
                break;
        }
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override { return o.rect.size(); }

private:
    mutable ShapedTexts m_texts;
};

// Table rows: the style draws the cell (hover, selection), the text comes
// from the shaped-text cache, cut with "…", with the header's padding.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(QObject* parent) : QStyledItemDelegate(parent)
    {
        onThemeChanged(this, [this] { m_texts.clear(); }, false);
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        if (text.isEmpty())
            return;
        const int pad = int(std::lround(ScreenAdapter::w(12)));
        const QRect r = opt.rect.adjusted(pad, 0, -pad, 0);
        const QStaticText& shaped = m_texts.get(index.row(), index.column(), text, opt.font, r.width());
        const bool selected = opt.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        p->save();
        p->setFont(opt.font);
        p->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        p->setClipRect(r);
        p->drawStaticText(QPointF(r.left(), r.top() + (r.height() - shaped.size().height()) / 2), shaped);
        p->restore();
    }

private:
    mutable ShapedTexts m_texts;
};

QWidget* emptyView()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("emptyView"));
    auto* l = new QVBoxLayout(w);
    l->addSpacing(int(ScreenAdapter::h(100)));
    auto* label = new StyledLabel(tx("no_data_found"), TextStyle::bodyLarge);
    label->setObjectName(QStringLiteral("noDataFound"));
    label->setAlignment(Qt::AlignHCenter);
    l->addWidget(label);
    l->addStretch(1);
    return w;
}

}  // namespace

void connectRowActivation(QAbstractItemView* view, QObject* context, std::function<void(int row)> fn)
{
    QObject::connect(view, &QAbstractItemView::activated, context, [fn](const QModelIndex& i) { fn(i.row()); });
}

PagedListBase::PagedListBase(QAbstractItemModel* model, const std::vector<double>& widths, PagedListOptions options,
                             QWidget* parent)
    : QWidget(parent), m_options(std::move(options))
{
    setObjectName(QStringLiteral("PagedList"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (m_options.searchable) {
        // One debouncer for this list: a newer key replaces the pending one,
        // and it dies with the list.
        m_debounce = new Debouncer(this, m_options.searchDebounceMs);
        useDebouncedCleanup(this, m_debounce);
        m_search = new SearchInput([this](const QString& text) {
            m_debounce->call([this, text] { searchChanged(text); });
        }, m_options.searchPlaceholder);
        l->addWidget(m_search);
    }
    m_stack = new QStackedWidget;
    l->addWidget(m_stack, 1);

    const int cross = std::max(1, m_options.crossAccessCount);
    if (m_options.grid) {
        auto* holder = new QWidget;
        auto* hl = new QVBoxLayout(holder);
        hl->setContentsMargins(0, int(ScreenAdapter::h(16)), 0, 0);
        hl->addWidget(ShimmerGrid(cross > 1 ? cross * 3 : 6, cross));
        m_skeleton = holder;
    } else {
        m_skeleton = m_options.loadingWidget ? m_options.loadingWidget() : defaultPaginatedRowsLoading();
    }
    m_skeleton->setObjectName(QStringLiteral("listSkeleton"));
    m_stack->addWidget(m_skeleton);

    m_errorHolder = new QWidget;
    new QVBoxLayout(m_errorHolder);
    m_stack->addWidget(m_errorHolder);

    m_empty = emptyView();
    m_stack->addWidget(m_empty);

    m_rows = new QWidget;
    auto* rl = new QVBoxLayout(m_rows);
    rl->setContentsMargins(0, 0, std::max(0, m_options.scrollPadding), 0);
    rl->setSpacing(0);
    if (m_options.grid) {
        auto* list = new QListView;
        list->setViewMode(QListView::IconMode);
        list->setMovement(QListView::Static);
        list->setResizeMode(QListView::Adjust);
        list->setUniformItemSizes(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setItemDelegate(new CardDelegate(list));
        list->setModelColumn(0);
        list->setMouseTracking(true);
        list->setModel(model);
        m_view = list;
    } else {
        auto* table = new QTableView;
        table->setModel(model);
        table->setItemDelegate(new RowDelegate(table));
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setShowGrid(false);
        table->setWordWrap(false);
        table->setMouseTracking(true);
        table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        table->verticalHeader()->hide();
        // Fixed row heights: appending never measures the rows above.
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(int(std::lround(ScreenAdapter::h(m_options.rowHeight))));
        auto* header = table->horizontalHeader();
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        bool stretched = false;
        for (size_t c = 0; c < widths.size(); ++c) {
            if (widths[c] <= 0) {
                header->setSectionResizeMode(int(c), QHeaderView::Stretch);
                stretched = true;
            } else {
                header->resizeSection(int(c), int(std::lround(ScreenAdapter::w(widths[c]))));
            }
        }
        header->setStretchLastSection(!stretched);
        m_view = table;
    }
    m_view->setObjectName(QStringLiteral("listView"));
    m_view->viewport()->installEventFilter(this);
    // The end marker after the rows: reported whenever the scroll position or
    // the length of the list changes.
    m_sentinel = new SliverPaginationSentinel([this] { loadNextPage(); }, [this] { return canLoadMore(); }, 32, 0.01, this);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &PagedListBase::reportSentinel);
    connect(m_view->verticalScrollBar(), &QScrollBar::rangeChanged, this, &PagedListBase::reportSentinel);
    rl->addWidget(m_view, 1);
    buildPaginationFooter();
    rl->addWidget(m_footer);
    m_stack->addWidget(m_rows);
    if (m_options.grid) {
        auto* list = static_cast<QListView*>(m_view);
        auto resizeGrid = [list, cross, this] {
            const int w = std::max(120, (list->viewport()->width() - 2) / cross);
            list->setGridSize(QSize(w, int(ScreenAdapter::h(std::max(120.0, m_options.rowHeight * 2.4)))));
        };
        QTimer::singleShot(0, list, resizeGrid);
        class GridResize : public QObject {
        public:
            GridResize(QObject* p, std::function<void()> f) : QObject(p), m_f(std::move(f)) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Resize)
                    m_f();
                return false;
            }
            std::function<void()> m_f;
        };
        list->viewport()->installEventFilter(new GridResize(list, resizeGrid));
    }
    m_stack->setCurrentWidget(m_skeleton);
}

PagedListBase::~PagedListBase() = default;

PaginationRetryFooter::PaginationRetryFooter(std::function<void()> retry, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaginationRetryFooter"));
    auto* bl = new QVBoxLayout(this);
    const int pad = int(ScreenAdapter::h(16));
    bl->setContentsMargins(pad, pad, pad, pad);
    m_message = new StyledLabel(QString(), TextStyle::bodyMedium, role::error());
    m_message->setSizeOverride(12);
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setWordWrap(true);
    bl->addWidget(m_message);
    bl->addSpacing(int(ScreenAdapter::h(8)));
    auto* button = new QPushButton(hugeQIcon(IconName::refresh, scheme().primary, 16), txLabel("retry"));
    button->setObjectName(QStringLiteral("footerRetry"));
    button->setProperty("kind", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, [retry] {
        if (retry)
            retry();
    });
    bl->addWidget(button, 0, Qt::AlignHCenter);
}

void PaginationRetryFooter::setMessage(const QString& message) { m_message->setFullText(message); }

QWidget* defaultPaginatedRowsLoading()
{
    return ShimmerPaginatedRows(8, true, true, true, QMargins(0, int(ScreenAdapter::h(16)), 0, 0));
}

void PagedListBase::buildPaginationFooter()
{
    m_footer = new QWidget;
    m_footer->setObjectName(QStringLiteral("listFooter"));
    auto* fl = new QVBoxLayout(m_footer);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setSpacing(0);
    // Both footers are built once and only switched: an appended page makes
    // and destroys no widgets.
    m_footerLoading = ShimmerPaginationFooter();
    m_footerLoading->hide();
    fl->addWidget(m_footerLoading);
    // A later page failed: its message and a retry of that page only.
    m_footerRetry = new PaginationRetryFooter([self = QPointer<PagedListBase>(this)] {
        if (self)
            detach(self->retryPage(), "paged list: retry");
    });
    m_footerRetry->hide();
    fl->addWidget(m_footerRetry);
    m_footer->hide();
}

void PagedListBase::reportSentinel()
{
    if (m_showing != Showing::rows || !m_view)
        return;
    const QScrollBar* bar = m_view->verticalScrollBar();
    m_sentinel->visibilityChanged(SliverPaginationSentinel::visibleFractionAt(bar->value(), bar->maximum(), m_sentinel->height()));
}

void PagedListBase::showSkeleton()
{
    m_showing = Showing::skeleton;
    m_stack->setCurrentWidget(m_skeleton);
    m_view->scrollToTop();
}

void PagedListBase::showError(const QString& message)
{
    m_showing = Showing::error;
    if (!m_errorPage || m_errorShown != message) {
        if (m_errorPage)
            m_errorPage->deleteLater();
        QPointer<PagedListBase> self(this);
        // The whole list failed: its retry starts over from page 1.
        m_errorPage = new ErrorPage([self]() -> QCoro::Task<> {
            if (self)
                return self->refreshList();
            return []() -> QCoro::Task<> { co_return; }();
        }, message);
        m_errorShown = message;
        m_errorHolder->layout()->addWidget(m_errorPage);
    }
    m_stack->setCurrentWidget(m_errorHolder);
}

void PagedListBase::showEmpty()
{
    m_showing = Showing::empty;
    m_stack->setCurrentWidget(m_empty);
}

void PagedListBase::showRows(bool paginationLoading, bool paginationError, const QString& errorMessage)
{
    m_showing = Showing::rows;
    m_stack->setCurrentWidget(m_rows);
    const QString state = paginationLoading ? QStringLiteral("loading") : paginationError ? QStringLiteral("retry") : QString();
    m_footerLoading->setVisible(state == QLatin1String("loading"));
    if (state == QLatin1String("retry"))
        m_footerRetry->setMessage(errorMessage);
    m_footerRetry->setVisible(state == QLatin1String("retry"));
    m_footerState = state;
    m_footer->setVisible(!state.isEmpty());
    queueEndCheck();
}

void PagedListBase::queueEndCheck()
{
    // After this frame: the rows built and the end marker. One check waits at
    // a time however many frames or pages come before it runs.
    if (m_endCheckQueued)
        return;
    m_endCheckQueued = true;
    QTimer::singleShot(0, this, [self = QPointer<PagedListBase>(this)] {
        if (!self)
            return;
        self->m_endCheckQueued = false;
        self->checkPrefetch();
        self->reportSentinel();
    });
}

bool PagedListBase::eventFilter(QObject* o, QEvent* e)
{
    if (m_view && o == m_view->viewport() && e->type() == QEvent::Paint && m_showing == Showing::rows) {
        // After this frame: a prefetch if a row within the last five showed.
        queueEndCheck();
    }
    return QWidget::eventFilter(o, e);
}

void PagedListBase::checkPrefetch()
{
    if (m_showing != Showing::rows || !m_view)
        return;
    const int total = rowTotal();
    if (total == 0)
        return;
    const QModelIndex last = m_view->indexAt(QPoint(m_view->viewport()->width() - 4, m_view->viewport()->height() - 2));
    const int lastShown = last.isValid() ? last.row() : total - 1;
    rowBuilt(lastShown);
}

void PagedListBase::rowBuilt(int index) { maybePrefetch(rowTotal(), index); }

void PagedListBase::maybePrefetch(int count, int index)
{
    // One of the last six rows (at most five follow it): the next page, after this frame.
    if (canLoadMore() && count - index - 1 <= 5)
        schedulePrefetch();
}

void PagedListBase::schedulePrefetch()
{
    if (m_prefetchPending || !canLoadMore())
        return;
    m_prefetchPending = true;
    QTimer::singleShot(0, this, [self = QPointer<PagedListBase>(this)] {
        if (!self)
            return;
        self->m_prefetchPending = false;
        if (self->canLoadMore())
            self->loadNextPage();
    });
}

}  // namespace vantel::ui
