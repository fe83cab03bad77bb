#pragma once

// A paged list bound to a MasterPagination family: a search box that re-keys
// the family one second after the last key (one debouncer per list),
// skeleton rows until the first page, the full ErrorPage when the whole list
// failed (retry = refresh from page 1), "no_data_found" when empty, the rows
// (a table built from a column table; painted only where visible, so 10,000
// rows cost what 20 do), and a loading or retry footer. The next page is
// asked for when one of the last six rows is shown or the end is reached.
//
//   auto* list = new PagedList<AllBooks>(scope(),
//       [id](const QString& s) { return libraryBooksProvider(MasterRequired{id, s}); },
//       {{"<title key>", 240, [](const AllBooks& b) { return b.bookName; }},
//        {"<title key>", 80, [](const AllBooks& b) { return QString::number(b.copies); }}});
//   list->onActivated([this](const AllBooks& b) { edit(b); });
//   ...after a save: list->invalidate();

#include "core/hooks/debounce.h"
#include "core/l10n/localization.h"
#include "core/pagination/master_pagination.h"
#include "core/state/watch.h"
#include "core/ui/theme/text_styles.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractItemView;
class QStackedWidget;

namespace vantel::ui {

class SearchInput;
class ErrorPage;
class SliverPaginationSentinel;

// The footer under the rows when a later page failed: its message in the
// error colour and a "retry" of that page.
class PaginationRetryFooter : public QWidget {
    Q_OBJECT
public:
    explicit PaginationRetryFooter(std::function<void()> retry, QWidget* parent = nullptr);
    void setMessage(const QString& message);

private:
    StyledLabel* m_message;
};

// The skeleton of a paged list's first page: 8 rows with leading circle,
// trailing badge and second line, below a gap of 16.
QWidget* defaultPaginatedRowsLoading();

// One column: translation key of its title, width in design units (0: takes
// the rest), the text of a row.
template <typename T>
struct Column {
    const char* titleKey;
    double width;
    std::function<QString(const T&)> getter;
};

// The rows of one list state as a table.
template <typename T>
class PagedItemModel : public QAbstractTableModel {
public:
    explicit PagedItemModel(std::vector<Column<T>> columns) : m_columns(std::move(columns)) {}

    // Appends when the list grew (same list), else starts over.
    void setState(const MasterPaginationModel<T>& s, bool sameList)
    {
        const int before = rowCount();
        const int after = int(s.posts().size());
        if (sameList && after > before) {
            beginInsertRows({}, before, after - 1);
            m_state = s;
            endInsertRows();
        } else if (sameList && after == before) {
            m_state = s;
        } else {
            beginResetModel();
            m_state = s;
            endResetModel();
        }
    }
    const T& row(int i) const { return m_state.posts().at(size_t(i)); }
    const std::vector<Column<T>>& columns() const { return m_columns; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_state.posts().size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_columns.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return m_columns[size_t(index.column())].getter(row(index.row()));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
            return Localization::text(QString::fromLatin1(m_columns[size_t(section)].titleKey));
        return {};
    }

private:
    std::vector<Column<T>> m_columns;
    MasterPaginationModel<T> m_state;
};

struct PagedListOptions {
    bool searchable = true;
    QString searchPlaceholder;   // default "Search"
    bool grid = false;           // cards in crossAccessCount columns instead of table rows
    int crossAccessCount = 3;
    double rowHeight = 48;       // design units
    int searchDebounceMs = 1000;
    // The first page's placeholder instead of the default rows skeleton.
    std::function<QWidget*()> loadingWidget;
    // Right padding of each row or cell, logical pixels.
    int scrollPadding = 0;
};

// What the list shows; the widgets and behaviour shared by every row type.
class PagedListBase : public QWidget {
    Q_OBJECT
public:
    enum class Showing { skeleton, error, empty, rows };
    PagedListBase(QAbstractItemModel* model, const std::vector<double>& widths, PagedListOptions options,
                  QWidget* parent = nullptr);
    ~PagedListBase() override;
    Showing showing() const { return m_showing; }
    SearchInput* searchInput() const { return m_search; }
    QAbstractItemView* view() const { return m_view; }
    ErrorPage* errorPage() const { return m_errorPage; }
    QWidget* footer() const { return m_footer; }
    // "loading", "retry" or "" (tests).
    QString footerState() const { return m_footerState; }
    // Asks for the next page if a row within the last five is on screen.
    void checkPrefetch();
    // Tests and the benchmark: pretend row `index` was just built.
    void rowBuilt(int index);
    // Row `index` of `count` is being built: within the last six, the next
    // page is asked for after the current frame.
    void maybePrefetch(int count, int index);
    SliverPaginationSentinel* sentinel() const { return m_sentinel; }

protected:
    virtual bool canLoadMore() const = 0;
    virtual void loadNextPage() = 0;
    virtual QCoro::Task<> retryPage() = 0;
    virtual QCoro::Task<> refreshList() = 0;
    virtual void searchChanged(const QString& text) = 0;
    virtual int rowTotal() const = 0;

    // Called by render(): the state to show.
    void showSkeleton();
    void showError(const QString& message);
    void showEmpty();
    void showRows(bool paginationLoading, bool paginationError, const QString& errorMessage);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void schedulePrefetch();
    void buildPaginationFooter();
    void reportSentinel();
    void queueEndCheck();
    bool m_endCheckQueued = false;
    SliverPaginationSentinel* m_sentinel = nullptr;
    PagedListOptions m_options;
    SearchInput* m_search = nullptr;
    Debouncer* m_debounce = nullptr;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_skeleton = nullptr;
    QWidget* m_errorHolder = nullptr;
    ErrorPage* m_errorPage = nullptr;
    QString m_errorShown;
    QWidget* m_empty = nullptr;
    QWidget* m_rows = nullptr;
    QAbstractItemView* m_view = nullptr;
    QWidget* m_footer = nullptr;
    QWidget* m_footerLoading = nullptr;
    PaginationRetryFooter* m_footerRetry = nullptr;
    QString m_footerState;
    bool m_prefetchPending = false;
    Showing m_showing = Showing::skeleton;
};

template <typename T>
class PagedList : public PagedListBase {
public:
    using Holder = MasterPaginationPtr<T>;
    using Handle = state::ProviderHandle<Holder>;
    using KeyFor = std::function<Handle(const QString& search)>;

    PagedList(state::Scope& scope, KeyFor keyFor, std::vector<Column<T>> columns, PagedListOptions options = {},
              QWidget* parent = nullptr)
        : PagedList(scope, std::move(keyFor), new PagedItemModel<T>(std::move(columns)), options, parent)
    {
    }
    ~PagedList() override { m_watch.stop(); }

    // Double click or Enter on a row.
    void onActivated(std::function<void(const T&)> fn) { m_activated = std::move(fn); }
    // Rebuilds the list (after a save or delete): a new holder from page 1.
    void invalidate() { m_watch.invalidate(); }
    const Holder& pagination() const { return *m_watch; }
    const PagedItemModel<T>& model() const { return *m_model; }
    QString search() const { return m_searchText; }

protected:
    bool canLoadMore() const override { return (*m_watch)->canLoadMore(); }
    void loadNextPage() override { (*m_watch)->maybeLoadNextPage(); }
    QCoro::Task<> retryPage() override { return retryOf(*m_watch); }
    QCoro::Task<> refreshList() override { return refreshOf(*m_watch); }
    int rowTotal() const override { return m_model->rowCount(); }
    void searchChanged(const QString& text) override
    {
        m_searchText = text;
        m_watch.rekey(m_keyFor(text));
    }

private:
    PagedList(state::Scope& scope, KeyFor keyFor, PagedItemModel<T>* model, PagedListOptions options, QWidget* parent)
        : PagedListBase(model, widthsOf(model->columns()), options, parent), m_model(model), m_keyFor(std::move(keyFor))
    {
        model->setParent(this);
        connectActivation();
        m_watch.watch(scope, m_keyFor(QString()), this, [this] { render(); });
        render();
    }
    static std::vector<double> widthsOf(const std::vector<Column<T>>& cols)
    {
        std::vector<double> w;
        for (const auto& c : cols)
            w.push_back(c.width);
        return w;
    }
    // The holder travels by value into the coroutine: it outlives the call.
    static QCoro::Task<> retryOf(Holder h) { co_await h->retry(); }
    static QCoro::Task<> refreshOf(Holder h) { co_await h->onRefresh(); }

    void connectActivation();
    void render()
    {
        const Holder& list = *m_watch;
        const auto& s = list->state();
        const bool sameList = list.get() == m_lastHolder;
        m_lastHolder = list.get();
        if (!s.initialLoaded()) {
            if (!sameList)
                m_model->setState(s, false);
            showSkeleton();
        } else if (s.refershError()) {
            showError(s.errorMessage());
        } else if (s.posts().empty()) {
            m_model->setState(s, sameList);
            showEmpty();
        } else {
            m_model->setState(s, sameList);
            showRows(s.isPaginationLoading(), list->hasPaginationError(), s.errorMessage());
        }
    }

    PagedItemModel<T>* m_model;
    KeyFor m_keyFor;
    state::Watch<Holder> m_watch;
    const void* m_lastHolder = nullptr;
    std::function<void(const T&)> m_activated;
    QString m_searchText;
};

// Activation goes through a plain signal connection of the view.
void connectRowActivation(QAbstractItemView* view, QObject* context, std::function<void(int row)> fn);

template <typename T>
void PagedList<T>::connectActivation()
{
    connectRowActivation(view(), this, [this](int row) {
        if (m_activated && row >= 0 && row < m_model->rowCount())
            m_activated(m_model->row(row));
    });
}

}  // namespace vantel::ui
