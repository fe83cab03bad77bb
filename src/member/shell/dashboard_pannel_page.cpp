#include "member/shell/dashboard_pannel_page.h"

#include "core/app/core_providers.h"
#include "core/app/session_commit.h"
#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/routing/router.h"
#include "core/storage/local_storage_service.h"
#include "core/theme/theme_controller.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/shimmer.h"
#include "core/ui/widgets/switch_ins_tile_u_i.h"
#include "member/service/member_providers.h"
#include "member/shell/choice_designations.h"
#include "member/shell/designation_grid.h"
#include "member/shell/member_dialogs.h"
#include "member/shell/shell_slots.h"
#include "member/widgets/app_add_action_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

bool wideWindow(const QWidget* w)
{
    const QWidget* win = w ? w->window() : nullptr;
    return win && win->width() > 768;
}

std::optional<Role> loadedRole(const RoleAssignNotifierPtr& n)
{
    if (!n || n->state().kind != state::AsyncValue<std::optional<Role>>::Kind::Data || !n->state().data)
        return std::nullopt;
    return *n->state().data;
}

int margin() { return int(ScreenAdapter::w(26)); }

// A page-margin wrapper on the right, as the panel's parts keep it.
QWidget* withRightMargin(QWidget* w)
{
    auto* box = new QWidget;
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, margin(), 0);
    l->addWidget(w);
    return box;
}

void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
}

}  // namespace

// ---- frame ----

SkeletonDashboard::SkeletonDashboard(QWidget* main, QWidget* side, QWidget* parent) : QWidget(parent), m_side(side)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The parts share the width by their factors, whatever their content asks.
    for (QWidget* part : {main, side})
        if (part)
            part->setSizePolicy(QSizePolicy::Ignored, part->sizePolicy().verticalPolicy());
    row->addWidget(main, 5);
    if (side)
        row->addWidget(side, 2);
}

void SkeletonDashboard::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_side)
        m_side->setVisible(wideWindow(this));
}

// ---- theme menu ----

ThemeWidget::ThemeWidget(state::Scope& scope, Router* router, QWidget* parent)
    : QToolButton(parent), m_scope(&scope), m_router(router)
{
    setObjectName(u"ThemeWidget"_s);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tx("theme"));
    // A sun while the scheme is light, a cloud with a moon otherwise.
    const auto paintIcon = [this] {
        const bool light = !ui::currentTheme().isDark();
        setIcon(strokeQIcon(*shellIcon(light ? ShellIcon::sun : ShellIcon::cloudMoon), ui::scheme().onSurface, ScreenAdapter::w(27)));
    };
    paintIcon();
    connect(ui::ThemeNotifier::instance(), &ui::ThemeNotifier::changed, this, paintIcon);
    setIconSize(QSize(24, 24));
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    auto add = [this, menu](const QString& label, const QString& value) {
        QAction* a = menu->addAction(label);
        a->setData(value);
        connect(a, &QAction::triggered, this, [this, value] { choose(value); });
    };
    add(u"System"_s, u"system"_s);
    add(u"Light"_s, u"light"_s);
    add(u"Dark"_s, u"dark"_s);
    menu->addSeparator();
    add(u"Customize..."_s, u"__customize__"_s);
    setMenu(menu);
}

void ThemeWidget::choose(const QString& value)
{
    if (value == u"__customize__") {
        if (m_router)
            m_router->goNamed(u"ThemeSettings"_s);
        return;
    }
    const theme::ThemeMode mode = value == u"dark" ? theme::ThemeMode::dark
        : value == u"system"                        ? theme::ThemeMode::system
                                                    : theme::ThemeMode::light;
    // Without a loaded theme state the controller changes nothing.
    detach(m_scope->read(theme::themeControllerProvider)->setMode(mode), "theme menu");
}

// ---- designation section ----

StudentStaffYourDesignation::StudentStaffYourDesignation(state::Scope& scope, std::vector<MenuItemed> rows, QString memberId,
                                                         bool staff, QWidget* parent)
    : QWidget(parent), m_scope(&scope), m_userId(LocalStorageService::userIdGet())
{
    setObjectName(u"StudentStaffYourDesignation"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_switchBox = new QWidget;
    auto* sl = new QVBoxLayout(m_switchBox);
    sl->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_switchBox);
    auto* head = new QHBoxLayout;
    head->addWidget(new ui::StyledLabel(tx("your_designations"), ui::TextStyle::headlineMediumTwo), 1);
    if (rows.size() > 4) {
        auto* more = new QPushButton(txLabel("see_more"));
        more->setObjectName(u"seeMore"_s);
        more->setFlat(true);
        more->setCursor(Qt::PointingHandCursor);
        QPalette pal = more->palette();
        pal.setColor(QPalette::ButtonText, ui::scheme().primary);
        more->setPalette(pal);
        QPointer<QWidget> self(this);
        connect(more, &QPushButton::clicked, this, [self, memberId, staff] {
            if (!self)
                return;
            if (staff)
                detach(staffDesignationDialoge(self, memberId, false, true), "panel: see more");
            else
                detach(studentDesignationDialoge(self, memberId), "panel: see more");
        });
        head->addWidget(more);
    }
    head->setContentsMargins(0, 0, margin(), 0);
    column->addLayout(head);
    column->addSpacing(int(ScreenAdapter::h(20)));
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* holder = new QWidget;
    auto* hl = new QVBoxLayout(holder);
    hl->setContentsMargins(0, 2, 0, 2);
    hl->addWidget(new StudentStaffDesignationGrid(std::move(rows), false, this));
    hl->addStretch(1);
    area->setWidget(holder);
    column->addWidget(area, 1);
    m_switch.watch(scope, switchToInsProvider, this, [this] { renderSwitchList(); });
    renderSwitchList();
}

void StudentStaffYourDesignation::renderSwitchList()
{
    clearLayout(m_switchBox->layout());
    const auto& v = m_switch.get()->state();
    auto* l = static_cast<QVBoxLayout*>(m_switchBox->layout());
    if (v.isLoading()) {
        l->addWidget(ui::LoadingIndicator());
        return;
    }
    if (v.hasError()) {
        QPointer<StudentStaffYourDesignation> self(this);
        l->addWidget(new ui::ErrorPage([self]() -> QCoro::Task<> {
            if (self)
                self->m_switch.invalidate();
            co_return;
        }, v.error));
        return;
    }
    if (!v.data || v.data->empty())
        return;
    l->addWidget(new ui::StyledLabel(tx("institute_admin"), ui::TextStyle::headlineMediumOne));
    for (const InsLoginToken& t : *v.data) {
        QPointer<QWidget> self(this);
        const QString memberId = m_userId;
        auto* tile = new ui::CommentHoverTile(new ui::SwitchInsTileUI(t.insProfilePhoto, t.name, t.insName), [self, t, memberId] {
            if (self)
                detach(switchToAdmin(self, t, memberId), "panel: switch to administered account");
        });
        tile->setObjectName(u"admin:"_s + t.id);
        l->addWidget(withRightMargin(tile));
    }
    l->addSpacing(10);
}

QCoro::Task<> StudentStaffYourDesignation::switchToAdmin(QPointer<QWidget> context, InsLoginToken account, QString memberId)
{
    const AuthRole role = account.accessBy == u"INSTITUTE_ADMIN" ? AuthRole::institute : AuthRole::eventOrganiser;
    co_await commitRoleSwitch(context, RoleSwitch{role, account.id, memberId, account.token.value, {}});
}

// ---- timetable card ----

QString StudentTimeTableCard::timeText(const StudentTTDay& slot) { return slot.from + u" To "_s + slot.to; }

std::optional<QString> StudentTimeTableCard::staffText(const StudentTTDay& slot)
{
    if (!slot.assignStaff)
        return std::nullopt;
    const StaffMaster& s = *slot.assignStaff;
    return s.staffFirstName + u' ' + s.staffMiddleName + u' ' + s.staffLastName;
}

StudentTimeTableCard::StudentTimeTableCard(const StudentTTDay& slot, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 10, 0);
    auto* picture = new QWidget;
    picture->setObjectName(u"timetablePicture"_s);
    row->addWidget(picture, 1);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 8, 0, 8);
    auto* time = new ui::StyledLabel(timeText(slot), ui::TextStyle::headlineMediumOne);
    time->setSizeOverride(13);
    time->setTextFormat(Qt::PlainText);
    texts->addWidget(time);
    auto* subject = new ui::StyledLabel(slot.subjectName, ui::TextStyle::bodyMedium);
    subject->setSizeOverride(12);
    subject->setTextFormat(Qt::PlainText);
    texts->addWidget(subject);
    if (const auto staff = staffText(slot)) {
        auto* s = new ui::StyledLabel(*staff, ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
        s->setTextFormat(Qt::PlainText);
        texts->addWidget(s);
    }
    row->addLayout(texts, 3);
}

void StudentTimeTableCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    ui::paintDecoration(p, r, ui::boxDecoration());
    // The left quarter: a tinted block with the timetable sign.
    const double radius = ui::boxDecoration().radius;
    QPainterPath clip;
    clip.addRoundedRect(QRectF(r.left(), r.top(), r.width() / 4 + radius, r.height()), radius, radius);
    QPainterPath left;
    left.addRect(QRectF(r.left(), r.top(), r.width() / 4, r.height()));
    QColor tint = ui::scheme().primary;
    tint.setAlphaF(0.16);
    p.fillPath(clip.intersected(left), tint);
    const double side = std::min(r.height() * 0.5, r.width() / 8);
    p.drawPixmap(QPointF(r.left() + r.width() / 8 - side / 2, r.center().y() - side / 2),
                 drawStrokeIcon(*designationIcon(18), ui::scheme().primary, side));
}

// ---- panel ----

namespace {

// The admission card.
QWidget* StaticFirstCard(Router* router)
{
    auto* card = new QWidget;
    card->setObjectName(u"StaticFirstCard"_s);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* upper = new QFrame;
    upper->setObjectName(u"admissionUpper"_s);
    const auto& s = ui::scheme();
    upper->setStyleSheet(u"QFrame#admissionUpper { background: %1; border: 1px solid %2; border-top-left-radius: 12px; border-top-right-radius: 12px; }"_s
                             .arg(ui::currentTheme().card().name(), s.outlineVariantOr().name()));
    auto* ul = new QHBoxLayout(upper);
    auto* icon = new QLabel;
    icon->setPixmap(ui::svgIcon(u":/assets/svg/two_line_horizontal.svg"_s, QSize(30, 30), s.onSurfaceVariantOr()));
    ul->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->addWidget(new ui::StyledLabel(tx("your_admissions"), ui::TextStyle::headlineMediumOne));
    auto* sub = new ui::StyledLabel(tx("admission_applications_process_and_more"), ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
    sub->setWordWrap(true);
    texts->addWidget(sub);
    ul->addLayout(texts, 1);
    column->addWidget(upper);
    auto* band = new QPushButton;
    band->setObjectName(u"admissionBand"_s);
    band->setCursor(Qt::PointingHandCursor);
    band->setStyleSheet(u"QPushButton#admissionBand { background: %1; color: %2; border: none; border-bottom-left-radius: 12px; border-bottom-right-radius: 12px; padding: 8px 12px; text-align: left; font-size: 11px; }"_s
                            .arg(s.primary.name(), s.onPrimary.name()));
    band->setText(tx("click_here_to_fill_admission_application_form") + u"  →"_s);
    QPointer<Router> r(router);
    QObject::connect(band, &QPushButton::clicked, band, [r] {
        if (r)
            r->goNamed(u"viewAllApplicationName"_s);
    });
    column->addWidget(band);
    return card;
}

// The fee card of a student.
QWidget* YourFeesCard(const QString& studentId)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    auto* icon = new QLabel;
    const QColor c = ui::currentTheme().isDark() ? ui::scheme().onSurface : ui::scheme().onSurfaceVariantOr();
    icon->setPixmap(ui::svgIcon(u":/assets/svg/fees-card.svg"_s, QSize(26, 26), c));
    row->addWidget(icon);
    auto* title = new ui::StyledLabel(tx("your_fees"), ui::TextStyle::headlineMediumOne);
    title->setSizeOverride(16);
    row->addWidget(title, 1);
    auto* arrow = new QLabel;
    arrow->setPixmap(drawStrokeIcon(*shellIcon(ShellIcon::arrowForward), ui::scheme().onSurface, 18));
    row->addWidget(arrow);
    QPointer<QWidget> anchor(content);
    auto* tile = new ui::CommentHoverTile(content, [anchor, studentId] {
        if (anchor)
            ShellSlots::run(u"showStudentFeesDataPop"_s, anchor, {studentId, u"student"_s});
    });
    tile->setObjectName(u"YourFeesCard"_s);
    return tile;
}

QWidget* vendorMenu(Router* router)
{
    auto* box = new QWidget;
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, margin(), 0);
    const std::pair<const char*, const char*> entries[] = {{"vendor", "userVendorName"}};
    for (const auto& [mode, path] : entries) {
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(10, 10, 10, 10);
        auto* icon = new QLabel;
        icon->setPixmap(drawStrokeIcon(*shellIcon(ShellIcon::branchMerge), ui::scheme().onSurfaceVariantOr(), ScreenAdapter::h(25)));
        row->addWidget(icon);
        auto* label = new ui::StyledLabel(tx(mode), ui::TextStyle::headlineMediumOne);
        label->setSizeOverride(12);
        row->addWidget(label, 1);
        QPointer<Router> r(router);
        const QString name = QString::fromLatin1(path);
        auto* card = new DesignationCardHover([r, name] {
            if (r)
                r->goNamed(name);
        }, content);
        card->setObjectName(u"vendorMenu:"_s + QString::fromLatin1(mode));
        l->addWidget(card);
    }
    l->addStretch(1);
    return box;
}

}  // namespace

DashBoardPanel::DashBoardPanel(state::Scope& scope, QWidget* parent) : QWidget(parent), m_scope(&scope)
{
    setObjectName(u"DashBoardPanel"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_role.watch(scope, getDashRoleProvider, this, [this] { render(); });
    render();
}

void DashBoardPanel::render()
{
    const auto role = loadedRole(m_role.get());
    const QString kind = role ? role->member.value_or(QString()) : QString();
    const QString activeId = role ? role->activeRole.value_or(QString()) : QString();
    const QString key = kind + u'|' + activeId + u'|' + (role ? role->nestedRole.value_or(QString()) : QString()) + u'|'
        + (role && role->institute ? role->institute->insProfilePhoto.value_or(QString()) : QString());
    if (key == m_key && m_tile)
        return;
    m_key = key;
    clearLayout(layout());
    m_staff.stop();
    m_student.stop();
    m_vendor.stop();
    m_body = nullptr;

    const std::optional<QString> photo = role && role->institute ? role->institute->insProfilePhoto : std::nullopt;
    QPointer<DashBoardPanel> self(this);
    m_tile = new ui::CommentHoverTile(StudentStaffMemberMenu(photo, tx("profile_leaves_more")), [self, kind, activeId] {
        if (!self)
            return;
        if (kind == u"Staff")
            ShellSlots::run(u"showStaffMemberPop"_s, self, {activeId});
        else if (kind == u"Student")
            ShellSlots::run(u"showStudentMemberPop"_s, self, {activeId});
        else if (kind == u"Vendor")
            ShellSlots::run(u"showVendorMemberPop"_s, self, {activeId});
    });
    m_tile->setObjectName(u"memberTile"_s);
    layout()->addWidget(withRightMargin(m_tile));
    static_cast<QVBoxLayout*>(layout())->addSpacing(int(ScreenAdapter::h(16)));
    m_section.clear();
    if (!role || activeId.isEmpty()) {
        static_cast<QVBoxLayout*>(layout())->addStretch(1);
        return;
    }
    auto* body = new QWidget;
    auto* bl = new QVBoxLayout(body);
    bl->setContentsMargins(0, 0, 0, 0);
    m_body = body;
    layout()->addWidget(body);
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(body, 1);
    if (kind == u"Staff") {
        m_section = u"staff"_s;
        m_staff.watch(*m_scope, staffDesinationProvider(activeId), this, [this] { renderKind(); });
    } else if (kind == u"Student") {
        m_section = u"student"_s;
        bl->addWidget(withRightMargin(StaticFirstCard(Router::of(this) ? Router::of(this) : m_scope->read(routerProvider))));
        bl->addSpacing(10);
        bl->addWidget(withRightMargin(YourFeesCard(activeId)));
        bl->addSpacing(10);
        m_student.watch(*m_scope, studentDesinationProvider(activeId), this, [this] { renderKind(); });
    } else if (kind == u"Vendor") {
        m_section = u"vendor"_s;
        m_vendor.watch(*m_scope, getOneVendorProvider(activeId), this, [this] { renderKind(); });
    }
    renderKind();
}

void DashBoardPanel::renderKind()
{
    if (!m_body)
        return;
    auto* bl = static_cast<QVBoxLayout*>(m_body->layout());
    // Keep the student's two cards (4 items); replace what follows them.
    const int keep = m_section == u"student" ? 4 : 0;
    while (bl->count() > keep) {
        QLayoutItem* item = bl->takeAt(keep);
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    const auto role = loadedRole(m_role.get());
    if (m_section == u"staff") {
        const auto& v = m_staff.get()->state();
        if (v.isLoading() && !v.data) {
            bl->addWidget(ui::ShimmerDesignationList(3, u"Loading designations"_s), 1);
        } else if (v.data && !v.hasError()) {
            const bool principal = role && role->nestedRole == u"Principle"_s;
            bl->addWidget(new StudentStaffYourDesignation(*m_scope, ChoiceDesignations::getStaffDesignationList(*v.data, principal),
                                                          v.data->sid, true),
                          1);
        }
    } else if (m_section == u"student") {
        const auto& v = m_student.get()->state();
        if (v.isLoading() && !v.data) {
            bl->addWidget(ui::ShimmerDesignationList(3, u"Loading designations"_s), 1);
        } else if (v.data && !v.hasError()) {
            bl->addWidget(new StudentStaffYourDesignation(*m_scope, ChoiceDesignations::getStudentDesignationList(*v.data),
                                                          v.data->student.studentId, false),
                          1);
        }
    } else if (m_section == u"vendor") {
        const auto& v = m_vendor.get()->state();
        if (v.isLoading() && !v.data)
            bl->addWidget(withRightMargin(ui::ShimmerDesignationList(1, u"Loading vendor menu"_s)));
        else if (v.data && !v.hasError())
            bl->addWidget(vendorMenu(Router::of(this) ? Router::of(this) : m_scope->read(routerProvider)), 1);
    }
}

// ---- page ----

DashboardPannelPage::DashboardPannelPage(const PageContext& c) : Page(c)
{
    setObjectName(u"DashboardPannelPage"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_topBar = new QWidget;
    m_topBar->setObjectName(u"dashboardTopBar"_s);
    m_topBar->setFixedHeight(int(ScreenAdapter::h(56)));
    m_topBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* bar = new QHBoxLayout(m_topBar);
    bar->setContentsMargins(margin(), 6, margin(), 6);
    auto* search = new QLineEdit;
    search->setObjectName(u"dashboardSearch"_s);
    search->setPlaceholderText(tx("search_for_like_minded_people_to_get_associate_with"));
    search->addAction(QIcon(ui::svgIcon(u":/assets/svg/pannel_search.svg"_s, QSize(20, 20), ui::scheme().onSurfaceVariantOr())),
                      QLineEdit::LeadingPosition);
    search->setReadOnly(true);
    search->setMinimumWidth(0);  // an entry only: the search branch does the searching
    search->setCursor(Qt::PointingHandCursor);
    search->installEventFilter(this);
    bar->addWidget(search, 1);
    bar->addWidget(new LanguageWidget);
    bar->addWidget(new ThemeWidget(scope(), &router()));
    column->addWidget(m_topBar);
    column->addSpacing(int(ScreenAdapter::h(12)));

    // The feed: the composer, the application card, the recent posts.
    auto* feedArea = new QScrollArea;
    feedArea->setObjectName(u"dashboardFeed"_s);
    feedArea->setFrameShape(QFrame::NoFrame);
    feedArea->setWidgetResizable(true);
    feedArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* feed = new QWidget;
    auto* fl = new QVBoxLayout(feed);
    fl->setContentsMargins(margin(), 0, margin(), 0);
    fl->addWidget(ShellSlots::widget(u"AddPostSection"_s, c, {u"User"_s}));
    fl->addWidget(ShellSlots::widget(u"OneApplicationCard"_s, c));
    fl->addWidget(ShellSlots::widget(u"RecentPostFetcherSection"_s, c));
    fl->addStretch(1);
    feedArea->setWidget(feed);

    m_tools = new QWidget;
    m_tools->setObjectName(u"dashboardTools"_s);
    auto* tl = new QVBoxLayout(m_tools);
    tl->setContentsMargins(0, 0, 0, 0);
    m_actions = new QWidget;
    m_actions->setObjectName(u"staffActions"_s);
    auto* al = new QHBoxLayout(m_actions);
    al->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(m_actions);
    tl->addSpacing(int(ScreenAdapter::h(20)));
    tl->addWidget(ShellSlots::widget(u"DashboardStaffTimeTable"_s, c));
    tl->addStretch(1);

    auto* main = new QWidget;
    auto* ml = new QHBoxLayout(main);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->setSpacing(int(ScreenAdapter::w(16)));
    feedArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_tools->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ml->addWidget(feedArea, 4);
    ml->addWidget(m_tools, 3);
    main->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    auto* frame = new SkeletonDashboard(main, new DashBoardPanel(scope()));
    column->addWidget(frame, 1);

    m_role.watch(scope(), getDashRoleProvider, this, [this] { renderActions(); });
    renderActions();
}

void DashboardPannelPage::renderActions()
{
    // Also the last value while the role reloads or after a failed reload.
    const auto& data = m_role.get()->state().data;
    const QString kind = data && *data ? (*data)->member.value_or(QString()) : QString();
    if (kind == m_actionsFor)
        return;
    m_actionsFor = kind;
    clearLayout(m_actions->layout());
    auto* al = static_cast<QHBoxLayout*>(m_actions->layout());
    if (kind != u"Staff") {
        m_actions->setFixedHeight(int(ScreenAdapter::h(46)));
        return;
    }
    m_actions->setMinimumHeight(0);
    m_actions->setMaximumHeight(QWIDGETSIZE_MAX);
    QPointer<DashboardPannelPage> self(this);
    al->addWidget(new ui::AppAddActionIcon([self] { if (self) self->router().goNamed(u"analaticsName_User"_s); },
                                           u"analytics"_s, std::nullopt, std::nullopt, 24, std::nullopt, u":/assets/svg/chart.svg"_s));
    al->addStretch(1);
    al->addWidget(new ui::AppAddActionIcon([self] { if (self) self->router().goNamed(u"reportsName_User"_s); },
                                           u"reports"_s, std::nullopt, ui::IconName::report, 24));
    al->addStretch(1);
    al->addWidget(new ui::AppAddActionIcon([self] { if (self) ShellSlots::run(u"searchStudentLoginDetailPop"_s, self); },
                                           u"search"_s, std::nullopt, std::nullopt, 24, std::nullopt, u":/assets/svg/person_card.svg"_s));
}

bool DashboardPannelPage::eventFilter(QObject* watched, QEvent* e)
{
    // The search entry only leads to the search branch.
    if (e->type() == QEvent::MouseButtonRelease && watched->objectName() == u"dashboardSearch") {
        router().go(u"/search"_s);
        return true;
    }
    return Page::eventFilter(watched, e);
}

void DashboardPannelPage::resizeEvent(QResizeEvent* e)
{
    Page::resizeEvent(e);
    const bool wide = wideWindow(this);
    m_topBar->setVisible(wide);
    m_tools->setVisible(wide);
}

}  // namespace vantel

VANTEL_REGISTER(member_dashboard)
{
    vantel::registerPage<vantel::DashboardPannelPage>("DashboardPannelPage");
}
