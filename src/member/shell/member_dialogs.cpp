#include "member/shell/member_dialogs.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/routing/router.h"
#include "core/state/watch.h"
#include "core/ui/render/async_view.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"
#include "core/ui/widgets/search_input.h"
#include "core/ui/widgets/shimmer.h"
#include "core/ui/widgets/toast.h"
#include "member/service/member_providers.h"
#include "member/shell/choice_designations.h"
#include "member/shell/designation_grid.h"
#include "member/shell/service_pannel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vantel {

state::Scope* scopeFor(const QWidget* w)
{
    Router* r = routerFor(w);
    return r ? r->scope() : nullptr;
}

namespace {

QString joinNames(const QStringList& parts) { return parts.join(u' '); }

QToolButton* iconButton(const char* tipKey, ShellIcon icon, QColor color, std::function<void()> onTap)
{
    auto* b = new QToolButton;
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(tx(tipKey));
    b->setIcon(strokeQIcon(*shellIcon(icon), color, 20));
    b->setIconSize(QSize(20, 20));
    QObject::connect(b, &QToolButton::clicked, b, std::move(onTap));
    return b;
}

QToolButton* closeButton(std::function<void()> onTap)
{
    auto* b = new QToolButton;
    b->setObjectName(u"closeButton"_s);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(tx("close"));
    b->setIcon(ui::hugeQIcon(ui::IconName::close, ui::scheme().error, 20));
    QObject::connect(b, &QToolButton::clicked, b, std::move(onTap));
    return b;
}

QString squeezed(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (!c.isSpace())
            out += c.toLower();
    return out;
}

// The body shared by the two designation dialogs: head, search, grid.
class DesignationDialogBody : public QWidget {
public:
    DesignationDialogBody(QWidget* head, std::vector<MenuItemed> rows, bool dialogGrid, QWidget* parent = nullptr)
        : QWidget(parent), m_rows(std::move(rows)), m_dialogGrid(dialogGrid)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(head);
        auto* title = new ui::StyledLabel(tx("your_designations"), ui::TextStyle::headlineMediumTwo);
        column->addWidget(title);
        auto* search = new ui::SearchInput([this](const QString& t) { filter(t); });
        column->addWidget(search);
        QTimer::singleShot(0, search->edit(), qOverload<>(&QWidget::setFocus));
        m_scroll = new QScrollArea;
        m_scroll->setWidgetResizable(true);
        m_scroll->setFrameShape(QFrame::NoFrame);
        column->addWidget(m_scroll, 1);
        filter({});
    }

private:
    void filter(const QString& text)
    {
        const QString needle = squeezed(text);
        std::vector<MenuItemed> shown;
        for (const MenuItemed& r : m_rows)
            if (needle.isEmpty() || squeezed(r.text).contains(needle))
                shown.push_back(r);
        auto* holder = new QWidget;
        auto* l = new QVBoxLayout(holder);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new StudentStaffDesignationGrid(std::move(shown), m_dialogGrid, this));
        l->addStretch(1);
        m_scroll->setWidget(holder);
    }
    std::vector<MenuItemed> m_rows;
    bool m_dialogGrid;
    QScrollArea* m_scroll;
};

QWidget* dialogHead(const std::optional<QString>& photo, const QString& name, const QList<QPair<QString, QString>>& numbers,
                    QList<QWidget*> buttons)
{
    auto* head = new QWidget;
    auto* row = new QHBoxLayout(head);
    row->setContentsMargins(0, 0, 0, 8);
    row->addWidget(ui::MyImage::circularImage(photo.value_or(QString()), 42, 42));
    auto* texts = new QVBoxLayout;
    auto* n = new ui::StyledLabel(name, ui::TextStyle::headlineMediumOne);
    n->setTextFormat(Qt::PlainText);
    texts->addWidget(n);
    for (const auto& [label, value] : numbers) {
        auto* l = new ui::StyledLabel(label + u": "_s + value, ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
        l->setTextFormat(Qt::PlainText);
        texts->addWidget(l);
    }
    row->addLayout(texts, 1);
    for (QWidget* b : buttons)
        row->addWidget(b);
    return head;
}

ui::AsyncViewOptions designationLoading()
{
    ui::AsyncViewOptions o;
    o.loadingWidget = [] { return ui::ShimmerDesignationList(3, u"Loading designations"_s); };
    return o;
}

bool principalOf(state::Scope& scope)
{
    const auto holder = scope.read(getDashRoleProvider);
    const auto& data = holder->state().data;
    return data && *data && (*data)->nestedRole == u"Principle"_s;
}

}  // namespace

QCoro::Task<> staffDesignationDialoge(QWidget* context, QString staffId, bool flag, std::optional<bool> dialogGrid)
{
    state::Scope* scope = scopeFor(context);
    if (!scope)
        co_return;
    const bool gridInDialog = dialogGrid.value_or(flag);
    co_await ui::showModalAny(context, [scope, staffId, gridInDialog](ui::Modal* modal) {
        QPointer<ui::Modal> target(modal);
        auto* body = new QWidget;
        body->setMinimumSize(int(ScreenAdapter::w(950)) - 2 * (int(ScreenAdapter::w(18)) + 8), int(ScreenAdapter::h(560)));
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        auto refreshed = std::make_shared<bool>(false);
        auto* view = new ui::AsyncView<StaffDesination>(
            *scope, staffDesinationProvider(staffId),
            [scope, staffId, gridInDialog, target, refreshed](const StaffDesination& d) -> QWidget* {
                if (*refreshed) {
                    // Green only once the reload has answered.
                    *refreshed = false;
                    ui::successToast(target, u"Successfully Refreshed Data"_s, ui::AppColor::success);
                }
                const auto rows = ChoiceDesignations::getStaffDesignationList(d, principalOf(*scope));
                QList<QWidget*> buttons{
                    iconButton("refresh", ShellIcon::switchAccount, ui::scheme().primary, [scope, staffId, refreshed] {
                        *refreshed = true;
                        scope->invalidate(staffDesinationProvider(staffId));
                        scope->invalidate(getDashRoleProvider);
                    }),
                    iconButton("switch_account", ShellIcon::member, ui::scheme().primary, [target, staffId] {
                        QPointer<QWidget> anchor = target && target->router() ? target->router()->widget() : nullptr;
                        if (target)
                            target->close({});
                        if (anchor)
                            detach(acountMemberSwitch(anchor, staffId), "designations: switch");
                    }),
                    closeButton([target] {
                        if (target)
                            target->close({});
                    })};
                auto* head = dialogHead(d.institute ? d.institute->insProfilePhoto : std::nullopt,
                                        d.institute ? d.institute->insName : QString(),
                                        {{tx("index_no"), d.staffRollno.value_or(QString())}}, buttons);
                return new DesignationDialogBody(head, rows, gridInDialog);
            },
            designationLoading());
        column->addWidget(view, 1);
        return ui::dialogPanel(body, ScreenAdapter::w(950));
    });
}

QCoro::Task<> studentDesignationDialoge(QWidget* context, QString studentId)
{
    state::Scope* scope = scopeFor(context);
    if (!scope)
        co_return;
    co_await ui::showModalAny(context, [scope, studentId](ui::Modal* modal) {
        QPointer<ui::Modal> target(modal);
        auto* body = new QWidget;
        body->setMinimumSize(int(ScreenAdapter::w(760)) - 2 * (int(ScreenAdapter::w(18)) + 8), int(ScreenAdapter::h(420)));
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        auto refreshed = std::make_shared<bool>(false);
        auto* view = new ui::AsyncView<StudentMasterDesignation>(
            *scope, studentDesinationProvider(studentId),
            [scope, studentId, target, refreshed](const StudentMasterDesignation& d) -> QWidget* {
                if (*refreshed) {
                    *refreshed = false;
                    ui::successToast(target, u"Successfully Refreshed Data"_s, ui::AppColor::success);
                }
                QList<QWidget*> buttons{
                    iconButton("refresh", ShellIcon::switchAccount, ui::scheme().primary, [scope, studentId, refreshed] {
                        *refreshed = true;
                        scope->invalidate(studentDesinationProvider(studentId));
                        scope->invalidate(getDashRoleProvider);
                    }),
                    iconButton("switch_account", ShellIcon::member, ui::scheme().primary, [target, studentId] {
                        QPointer<QWidget> anchor = target && target->router() ? target->router()->widget() : nullptr;
                        if (target)
                            target->close({});
                        if (anchor)
                            detach(acountMemberSwitch(anchor, studentId), "designations: switch");
                    }),
                    closeButton([target] {
                        if (target)
                            target->close({});
                    })};
                const auto& s = d.student;
                const QString photo = s.studentIdProfilePhoto.isEmpty() ? s.studentProfilePhoto : s.studentIdProfilePhoto;
                auto* head = dialogHead(photo, joinNames({s.studentFirstName, s.studentMiddleName, s.studentLastName}),
                                        {{tx("roll_no"), s.studentROLLNO.value_or(QString())}, {tx("gr_no"), s.studentGRNO.value_or(QString())}}, buttons);
                return new DesignationDialogBody(head, ChoiceDesignations::getStudentDesignationList(d), true);
            },
            designationLoading());
        column->addWidget(view, 1);
        return ui::dialogPanel(body, ScreenAdapter::w(760));
    });
}

// ---- account switch ----

std::optional<AccountRow> accountRow(const CombinationStaffStudentVendorAccount& a)
{
    auto v = [](const std::optional<QString>& s) { return s.value_or(QString()); };
    AccountRow row;
    row.accountId = a.sid;
    if (a.studentFirstName) {
        row.photo = a.institute ? a.institute->insProfilePhoto : (a.studentUnit ? a.studentUnit->hostelUnitPhoto : std::nullopt);
        row.title = a.institute ? a.institute->insName : (a.studentUnit ? a.studentUnit->hostelUnitName : QString());
        row.subtitle = joinNames({v(a.studentFirstName), a.studentMiddleName, v(a.studentLastName)})
            + (a.studentUnit ? u" (Hostel)"_s : u"  (Student)"_s);
        return row;
    }
    if (a.staffFirstName) {
        if (a.institute)
            row.photo = a.institute->insProfilePhoto;
        else if (a.manage && !a.manage->photo.isEmpty())
            row.photo = a.manage->photo;
        else
            row.photo = a.staffProfilePhoto;
        row.title = a.institute ? a.institute->insName : (a.manage ? a.manage->affiliationName : QString());
        row.subtitle = joinNames({v(a.staffFirstName), a.staffMiddleName, v(a.staffLastName)})
            + (a.manage ? u" ( Society Staff )"_s : u" ( Staff )"_s);
        return row;
    }
    if (a.vendorFirstName) {
        row.photo = a.society ? std::optional<QString>(a.society->photo) : a.vendorProfilePhoto;
        row.title = a.society ? a.society->affiliationName : QString();
        row.subtitle = joinNames({v(a.vendorFirstName), v(a.vendorMiddleName), v(a.vendorLastName)}) + u" (Vendor)"_s;
        return row;
    }
    if (a.staffMaster) {
        const StaffMaster& s = *a.staffMaster;
        row.photo = s.staffProfilePhoto;
        row.title = joinNames({s.staffFirstName, s.staffMiddleName, s.staffLastName}) + u" ( Society Principal Authority )"_s;
        row.oneLine = true;
        row.accountId = s.id;
        return row;
    }
    return std::nullopt;
}

struct SwitchAcountComponent::Private {
    state::Scope* scope;
    QPointer<Router> router;
    std::optional<QString> activeAccountId;
    bool inDialogPage;
    state::Watch<std::shared_ptr<CombineAaccount>> accounts;
    QVBoxLayout* column = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* rows = nullptr;
    ui::SearchInput* search = nullptr;
    bool switching = false;
};

SwitchAcountComponent::SwitchAcountComponent(state::Scope& scope, Router* router, std::optional<QString> activeAccountId,
                                             bool inDialogPage, QWidget* parent)
    : QWidget(parent), d(new Private{&scope, router, std::move(activeAccountId), inDialogPage, {}})
{
    setObjectName(u"SwitchAcountComponent"_s);
    setFixedSize(int(ScreenAdapter::w(500)), int(ScreenAdapter::h(800)));
    d->column = new QVBoxLayout(this);
    d->column->setContentsMargins(0, 0, 0, 0);
    d->accounts.watch(scope, combineAaccountProvider, this, [this] { render(); });
    render();
}

SwitchAcountComponent::~SwitchAcountComponent() = default;

void SwitchAcountComponent::render()
{
    const auto& state = d->accounts.get()->state();
    auto replace = [this](QWidget* w) {
        if (d->content)
            d->content->deleteLater();
        d->content = w;
        d->column->addWidget(w, 1);
    };
    if (state.hasError() && !state.data) {
        d->rows = nullptr;
        d->search = nullptr;
        QPointer<SwitchAcountComponent> self(this);
        replace(new ui::ErrorPage(
            [self]() -> QCoro::Task<> {
                if (self)
                    self->d->scope->invalidate(combineAaccountProvider);
                co_return;
            },
            state.error));
        return;
    }
    if (!state.data) {
        d->rows = nullptr;
        d->search = nullptr;
        auto* box = new QWidget;
        auto* l = new QVBoxLayout(box);
        l->addWidget(ui::ShimmerStudentRow(false, 70));
        l->addStretch(1);
        replace(box);
        return;
    }
    if (!d->rows) {
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* inner = new QWidget;
        auto* l = new QVBoxLayout(inner);
        auto* head = new QHBoxLayout;
        head->addWidget(new ui::StyledLabel(tx("switch_account"), ui::TextStyle::headlineMediumTwo), 1);
        QPointer<SwitchAcountComponent> self(this);
        head->addWidget(closeButton([self] {
            if (!self)
                return;
            if (self->d->inDialogPage) {
                if (self->d->router)
                    self->d->router->pop();
            } else if (auto* modal = ui::Modal::of(self)) {
                modal->close({});
            }
        }));
        l->addLayout(head);
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        l->addWidget(line);
        d->search = new ui::SearchInput([self](const QString& text) {
            if (self)
                self->d->accounts.get()->search(text);
        });
        l->addWidget(d->search);
        QTimer::singleShot(0, d->search->edit(), qOverload<>(&QWidget::setFocus));
        auto* rowsHolder = new QWidget;
        d->rows = new QVBoxLayout(rowsHolder);
        d->rows->setContentsMargins(0, 0, 0, 0);
        l->addWidget(rowsHolder);
        l->addStretch(1);
        area->setWidget(inner);
        replace(area);
    }
    while (QLayoutItem* item = d->rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const auto& account : *state.data) {
        const auto row = accountRow(account);
        if (!row)
            continue;
        auto* tile = new QWidget;
        auto* r = new QHBoxLayout(tile);
        r->addWidget(ui::MyImage::circularImage(row->photo.value_or(QString()), 40, 40));
        auto* texts = new QVBoxLayout;
        auto* t = new ui::StyledLabel(row->title, ui::TextStyle::headlineMediumOne);
        t->setTextFormat(Qt::PlainText);
        texts->addWidget(t);
        if (!row->oneLine) {
            auto* s = new ui::StyledLabel(row->subtitle, ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
            s->setTextFormat(Qt::PlainText);
            texts->addWidget(s);
        }
        r->addLayout(texts, 1);
        QPointer<SwitchAcountComponent> self(this);
        const QString id = row->accountId;
        auto* hover = new ui::CommentHoverTile(tile, [self, id] {
            if (self)
                detach(self->switchTo(id), "account switch");
        });
        hover->setObjectName(u"account:"_s + id);
        const bool active = d->activeAccountId && *d->activeAccountId == id;
        hover->setProperty("activeAccount", active);
        if (active) {
            QColor tint = ui::scheme().primary;
            tint.setAlphaF(0.3);
            hover->setAutoFillBackground(true);
            QPalette pal = hover->palette();
            pal.setColor(QPalette::Window, tint);
            hover->setPalette(pal);
        }
        d->rows->addWidget(hover);
    }
}

QCoro::Task<> SwitchAcountComponent::switchTo(QString accountId)
{
    if (d->switching)
        co_return;
    d->switching = true;
    QPointer<SwitchAcountComponent> self(this);
    QPointer<Router> router = d->router;
    // The holder stays with this coroutine while the service answers.
    const RoleAssignNotifierPtr role = d->scope->read(getDashRoleProvider);
    co_await role->refresh(accountId);
    if (router)
        router->go(u"/staticInfo"_s);
    if (!self)
        co_return;
    self->d->switching = false;
    if (self->d->inDialogPage) {
        if (router)
            router->pop();
    } else if (auto* modal = ui::Modal::of(self)) {
        modal->close({});
    }
}

QCoro::Task<> acountMemberSwitch(QWidget* context, std::optional<QString> accountId)
{
    state::Scope* scope = scopeFor(context);
    Router* router = routerFor(context);
    if (!scope)
        co_return;
    co_await ui::showModalAny(context, [scope, router, accountId](ui::Modal*) {
        // The panel's padding comes on top of the switcher's own size.
        return ui::dialogPanel(new SwitchAcountComponent(*scope, router, accountId, false),
                               ScreenAdapter::w(500) + 2 * (ScreenAdapter::w(18) + 8));
    });
}

// ---- language menu ----

LanguageWidget::LanguageWidget(QWidget* parent) : QToolButton(parent)
{
    setObjectName(u"LanguageWidget"_s);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tx("language"));
    setIcon(strokeQIcon(*shellIcon(ShellIcon::language), ui::scheme().onSurface, 22));
    setIconSize(QSize(22, 22));
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    const std::pair<QString, QString> items[] = {{u"English"_s, u"en"_s}, {u"हिन्दी"_s, u"hi"_s}, {u"मराठी"_s, u"mr"_s}};
    for (const auto& [label, code] : items) {
        QAction* a = menu->addAction(label);
        a->setData(code);
        connect(a, &QAction::triggered, this, [code] { Localization::setLocale(code); });
    }
    setMenu(menu);
}

QWidget* StudentStaffMemberMenu(const std::optional<QString>& photo, const QString& text, std::optional<QColor> background,
                                std::optional<QColor> border)
{
    auto* box = new QFrame;
    box->setObjectName(u"StudentStaffMemberMenu"_s);
    box->setFixedHeight(int(ScreenAdapter::h(50)));
    const auto& s = ui::scheme();
    QColor bg = background.value_or(s.surfaceContainerLow.isValid() ? s.surfaceContainerLow : s.surface);
    QColor line = border.value_or([&s] {
        QColor c = s.outlineVariantOr();
        c.setAlphaF(0.72);
        return c;
    }());
    box->setStyleSheet(u"QFrame#StudentStaffMemberMenu { background: %1; border: 1px solid %2; border-radius: 12px; }"_s
                           .arg(bg.name(QColor::HexArgb), line.name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(ui::MyImage::circularImage(photo.value_or(QString()), 38, 38));
    auto* label = new ui::StyledLabel(text.isEmpty() ? u"N/A"_s : text, ui::TextStyle::headlineMediumOne);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label, 1);
    return box;
}

}  // namespace vantel
