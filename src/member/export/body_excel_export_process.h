#pragma once

// A module's export list: a search field (its own one-second debounce), the
// refresh action that drops every cached export list, and one card per export
// process with skeleton rows, the error page with retry, the empty text,
// paging with a loading or retry footer, and each card's detail dialog.

#include "core/hooks/debounce.h"
#include "core/pagination/master_pagination.h"
#include "core/state/watch.h"
#include "member/records/export_records.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace vantel::ui {
class SearchInput;
class ErrorPage;
}  // namespace vantel::ui

namespace vantel::export_view {

class MasterDataExportUi;

class BodyExcelExportProcess : public QWidget {
    Q_OBJECT
public:
    enum class Showing { skeleton, error, empty, rows };
    BodyExcelExportProcess(state::Scope& scope, QString ownerId, QString flow, QWidget* parent = nullptr);
    ~BodyExcelExportProcess() override;

    Showing showing() const { return m_showing; }
    ui::SearchInput* searchInput() const { return m_search; }
    const std::optional<QString>& search() const { return m_searchText; }
    QList<MasterDataExportUi*> cards() const;
    // "loading", "retry" or "" (tests).
    QString footerState() const { return m_footerState; }
    // Asks for the next page when one of the last five cards is in view.
    void checkPrefetch();

private:
    void render();
    void setSearch(const QString& text);
    void showRows(const MasterPaginationModel<MasterDataExportProcess>& state, bool sameList);
    void showFooter(const QString& state, const QString& message);

    state::Scope& m_scope;
    QString m_ownerId;
    QString m_flow;
    std::optional<QString> m_searchText;
    state::Watch<MasterPaginationPtr<MasterDataExportProcess>> m_watch;
    const void* m_lastHolder = nullptr;
    Debouncer* m_debounce;
    ui::SearchInput* m_search;
    QStackedWidget* m_stack;
    QWidget* m_skeleton;
    QWidget* m_errorHolder;
    QPointer<ui::ErrorPage> m_errorPage;
    QString m_errorShown;
    QWidget* m_empty;
    QScrollArea* m_scroll;
    QVBoxLayout* m_cards;
    QWidget* m_footer;
    QString m_footerState;
    std::vector<MasterDataExportUi*> m_cardList;
    Showing m_showing = Showing::skeleton;
};

}  // namespace vantel::export_view
