#include "core/ui/render/paged_list.h"

#include "core/layout/screen.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/search_input.h"
#include "core/ui/widgets/shimmer.h"

#include <QEvent>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::ui {

namespace {

// Grid cells: a card with the first column as its title and the others below.
class CardDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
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
            const QFontMetrics fm(f);
            const QString text = fm.elidedText(m->index(index.row(), c).data().toString(), Qt::ElideRight, int(r.width() - 28));
            p->drawText(QPointF(r.left() + 14, y + fm.ascent()), text);
            y += fm.lineSpacing() + (c == 0 ? 6 : 2);
            if (y > r.bottom() - 10)
                break;
        }
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override { return o.rect.size(); }
};

// Table rows: the text of the cell, cut with "…", with the kit's padding.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(o, index);
        o->textElideMode = Qt::ElideRight;
    }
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
        m_skeleton = ShimmerPaginatedRows(8, true, true, true, QMargins(0, int(ScreenAdapter::h(16)), 0, 0));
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
    rl->setContentsMargins(0, 0, 0, 0);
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
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        // The end of the list in view: the sentinel.
        if (v >= m_view->verticalScrollBar()->maximum() - 32)
            schedulePrefetch();
    });
    rl->addWidget(m_view, 1);
    m_footer = new QWidget;
    m_footer->setObjectName(QStringLiteral("listFooter"));
    new QVBoxLayout(m_footer);
    m_footer->layout()->setContentsMargins(0, 0, 0, 0);
    m_footer->hide();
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
    if (state != m_footerState || (state == QLatin1String("retry"))) {
        QLayout* fl = m_footer->layout();
        while (QLayoutItem* item = fl->takeAt(0)) {
            if (item->widget())
                item->widget()->deleteLater();
            delete item;
        }
        if (state == QLatin1String("loading")) {
            fl->addWidget(ShimmerPaginationFooter());
        } else if (state == QLatin1String("retry")) {
            // The later page failed: its message and a retry of that page.
            auto* box = new QWidget;
            box->setObjectName(QStringLiteral("PaginationRetryFooter"));
            auto* bl = new QVBoxLayout(box);
            const int pad = int(ScreenAdapter::h(16));
            bl->setContentsMargins(pad, pad, pad, pad);
            auto* msg = new StyledLabel(errorMessage, TextStyle::bodyMedium, role::error());
            msg->setSizeOverride(12);
            msg->setAlignment(Qt::AlignHCenter);
            msg->setWordWrap(true);
            bl->addWidget(msg);
            bl->addSpacing(int(ScreenAdapter::h(8)));
            auto* retry = new QPushButton(hugeQIcon(IconName::refresh, scheme().primary, 16), txLabel("retry"));
            retry->setObjectName(QStringLiteral("footerRetry"));
            retry->setProperty("kind", QStringLiteral("text"));
            retry->setCursor(Qt::PointingHandCursor);
            QPointer<PagedListBase> self(this);
            connect(retry, &QPushButton::clicked, this, [self] {
                if (self)
                    detach(self->retryPage(), "paged list: retry");
            });
            bl->addWidget(retry, 0, Qt::AlignHCenter);
            fl->addWidget(box);
        }
        m_footerState = state;
    }
    m_footer->setVisible(!state.isEmpty());
    QTimer::singleShot(0, this, [self = QPointer<PagedListBase>(this)] {
        if (self)
            self->checkPrefetch();
    });
}

bool PagedListBase::eventFilter(QObject* o, QEvent* e)
{
    if (m_view && o == m_view->viewport() && e->type() == QEvent::Paint && m_showing == Showing::rows) {
        // After this frame: a prefetch if a row within the last five showed.
        QTimer::singleShot(0, this, [self = QPointer<PagedListBase>(this)] {
            if (self)
                self->checkPrefetch();
        });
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

void PagedListBase::rowBuilt(int index)
{
    if (canLoadMore() && rowTotal() - index - 1 <= 5)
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
