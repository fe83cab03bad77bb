#include "member/export/body_excel_export_process.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/search_input.h"
#include "core/ui/widgets/shimmer.h"
#include "core/ui/widgets/toast.h"
#include "member/export/export_detail_dialog.h"
#include "member/export/master_data_export_ui.h"
#include "member/service/office_providers.h"
#include "member/widgets/app_add_action_icon.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace vantel::export_view {

namespace {
int px(double v) { return int(std::lround(v)); }

QCoro::Task<> refreshOf(MasterPaginationPtr<MasterDataExportProcess> list) { co_await list->onRefresh(); }
QCoro::Task<> retryOf(MasterPaginationPtr<MasterDataExportProcess> list) { co_await list->retry(); }
}  // namespace

BodyExcelExportProcess::BodyExcelExportProcess(state::Scope& scope, QString ownerId, QString flow, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_ownerId(std::move(ownerId)), m_flow(std::move(flow))
{
    setObjectName(u"BodyExcelExportProcess"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // This list's own debouncer: a newer keystroke replaces the pending one,
    // and nothing runs after the list is gone.
    m_debounce = new Debouncer(this, 1000);
    useDebouncedCleanup(this, m_debounce);

    auto* top = new QHBoxLayout;
    top->setSpacing(px(ScreenAdapter::w(10)));
    m_search = new ui::SearchInput([this](const QString& text) { m_debounce->call([this, text] { setSearch(text); }); });
    top->addWidget(m_search, 1);
    auto* refresh = new ui::AppAddActionIcon(
        [this] { m_scope.invalidate(getExcelProcessDataProvider); }, QString(), QString::fromLatin1(TX("refresh")),
        ui::IconName::refresh, 24, ui::StandardColors::blue);
    refresh->setObjectName(u"refreshExports"_s);
    top->addWidget(refresh, 0, Qt::AlignTop);
    const int trailing = px(ui::scrollPadding(window() ? window()->width() : 1300));
    top->addSpacing(trailing);
    layout->addLayout(top);

    m_stack = new QStackedWidget;
    layout->addWidget(m_stack, 1);

    m_skeleton = ui::ShimmerPaginatedRows(6, true, true, true, QMargins(0, px(ScreenAdapter::h(8)), 0, 0));
    m_skeleton->setObjectName(u"exportSkeleton"_s);
    m_stack->addWidget(m_skeleton);

    m_errorHolder = new QWidget;
    new QVBoxLayout(m_errorHolder);
    m_stack->addWidget(m_errorHolder);

    m_empty = new QWidget;
    m_empty->setObjectName(u"emptyView"_s);
    auto* el = new QVBoxLayout(m_empty);
    el->addSpacing(px(ScreenAdapter::h(100)));
    auto* none = new ui::StyledLabel(tx("no_data_found"), ui::TextStyle::bodyLarge);
    none->setAlignment(Qt::AlignHCenter);
    el->addWidget(none);
    el->addStretch(1);
    m_stack->addWidget(m_empty);

    m_scroll = new QScrollArea;
    m_scroll->setObjectName(u"exportCards"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Scrolls even when shorter than the view.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget;
    auto* cl = new QVBoxLayout(content);
    cl->setContentsMargins(0, 0, trailing, 0);
    cl->setSpacing(0);
    m_cards = new QVBoxLayout;
    m_cards->setSpacing(0);
    cl->addLayout(m_cards);
    m_footer = new QWidget;
    m_footer->setObjectName(u"listFooter"_s);
    new QVBoxLayout(m_footer);
    m_footer->layout()->setContentsMargins(0, 0, 0, 0);
    m_footer->hide();
    cl->addWidget(m_footer);
    cl->addStretch(1);
    m_scroll->setWidget(content);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { checkPrefetch(); });
    m_stack->addWidget(m_scroll);

    m_watch.watch(m_scope, getExcelProcessDataProvider(ExportListKey{m_ownerId, m_flow, m_searchText}), this,
                  [this] { render(); });
    render();
}

BodyExcelExportProcess::~BodyExcelExportProcess() { m_watch.stop(); }

QList<MasterDataExportUi*> BodyExcelExportProcess::cards() const
{
    return QList<MasterDataExportUi*>(m_cardList.begin(), m_cardList.end());
}

void BodyExcelExportProcess::setSearch(const QString& text)
{
    m_searchText = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    m_watch.rekey(getExcelProcessDataProvider(ExportListKey{m_ownerId, m_flow, m_searchText}));
}

void BodyExcelExportProcess::render()
{
    const MasterPaginationPtr<MasterDataExportProcess>& list = *m_watch;
    const auto& s = list->state();
    const bool sameList = list.get() == m_lastHolder;
    m_lastHolder = list.get();
    if (!s.initialLoaded()) {
        m_showing = Showing::skeleton;
        m_stack->setCurrentWidget(m_skeleton);
        return;
    }
    if (s.refershError()) {
        m_showing = Showing::error;
        if (!m_errorPage || m_errorShown != s.errorMessage()) {
            if (m_errorPage)
                m_errorPage->deleteLater();
            QPointer<BodyExcelExportProcess> self(this);
            // The first page failed: the retry starts over from page 1.
            m_errorPage = new ui::ErrorPage(
                [self]() -> QCoro::Task<> {
                    if (self)
                        return refreshOf(*self->m_watch);
                    return []() -> QCoro::Task<> { co_return; }();
                },
                s.errorMessage());
            m_errorShown = s.errorMessage();
            m_errorHolder->layout()->addWidget(m_errorPage);
        }
        m_stack->setCurrentWidget(m_errorHolder);
        return;
    }
    if (s.posts().empty()) {
        m_showing = Showing::empty;
        m_stack->setCurrentWidget(m_empty);
        return;
    }
    showRows(s, sameList);
}

void BodyExcelExportProcess::showRows(const MasterPaginationModel<MasterDataExportProcess>& s, bool sameList)
{
    m_showing = Showing::rows;
    const auto& rows = s.posts();
    if (!sameList || rows.size() < m_cardList.size()) {
        for (MasterDataExportUi* card : m_cardList)
            card->parentWidget()->deleteLater();
        m_cardList.clear();
        m_scroll->verticalScrollBar()->setValue(0);
    }
    // A later page appends cards; a changed row updates its card.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i < m_cardList.size()) {
            if (!(m_cardList[i]->process() == rows[i]))
                m_cardList[i]->setProcess(rows[i]);
            continue;
        }
        QPointer<BodyExcelExportProcess> self(this);
        auto* card = new MasterDataExportUi(rows[i], [self, id = rows[i].id] {
            if (self)
                showDetailDialog(self, self->m_scope, id, self->m_flow);
        });
        auto* holder = new QWidget;
        auto* hl = new QVBoxLayout(holder);
        hl->setContentsMargins(0, px(ScreenAdapter::h(7)), 0, px(ScreenAdapter::h(7)));
        hl->addWidget(card);
        m_cards->addWidget(holder);
        m_cardList.push_back(card);
    }
    m_stack->setCurrentWidget(m_scroll);
    const MasterPaginationPtr<MasterDataExportProcess>& list = *m_watch;
    showFooter(s.isPaginationLoading() ? u"loading"_s : list->hasPaginationError() ? u"retry"_s : QString(),
               s.errorMessage());
    QTimer::singleShot(0, this, [self = QPointer<BodyExcelExportProcess>(this)] {
        if (self)
            self->checkPrefetch();
    });
}

void BodyExcelExportProcess::showFooter(const QString& state, const QString& message)
{
    if (state != m_footerState || state == u"retry") {
        QLayout* fl = m_footer->layout();
        while (QLayoutItem* item = fl->takeAt(0)) {
            if (item->widget())
                item->widget()->deleteLater();
            delete item;
        }
        if (state == u"loading") {
            fl->addWidget(ui::ShimmerPaginationFooter());
        } else if (state == u"retry") {
            // A later page failed: its message and a retry of that page.
            auto* box = new QWidget;
            box->setObjectName(u"PaginationRetryFooter"_s);
            auto* bl = new QVBoxLayout(box);
            auto* msg = new ui::StyledLabel(message, ui::TextStyle::bodyMedium, ui::role::error());
            msg->setAlignment(Qt::AlignHCenter);
            msg->setWordWrap(true);
            bl->addWidget(msg);
            auto* retry = new QPushButton(ui::hugeQIcon(ui::IconName::refresh, ui::scheme().primary, 16), txLabel("retry"));
            retry->setObjectName(u"footerRetry"_s);
            retry->setProperty("kind", u"text"_s);
            QPointer<BodyExcelExportProcess> self(this);
            connect(retry, &QPushButton::clicked, this, [self] {
                if (self)
                    detach(retryOf(*self->m_watch), "export list: retry");
            });
            bl->addWidget(retry, 0, Qt::AlignHCenter);
            fl->addWidget(box);
        }
        m_footerState = state;
    }
    m_footer->setVisible(!state.isEmpty());
}

void BodyExcelExportProcess::checkPrefetch()
{
    if (m_showing != Showing::rows || m_cardList.empty())
        return;
    const MasterPaginationPtr<MasterDataExportProcess>& list = *m_watch;
    if (!list->canLoadMore())
        return;
    // The last card in view: near the end (within five cards), load on.
    const QRect view(QPoint(0, m_scroll->verticalScrollBar()->value()), m_scroll->viewport()->size());
    int lastShown = int(m_cardList.size()) - 1;
    for (int i = 0; i < int(m_cardList.size()); ++i) {
        QWidget* holder = m_cardList[size_t(i)]->parentWidget();
        if (holder->geometry().top() > view.bottom()) {
            lastShown = i - 1;
            break;
        }
    }
    if (int(m_cardList.size()) - lastShown - 1 <= 5)
        list->maybeLoadNextPage();
}

}  // namespace vantel::export_view
