#include "member/shell/member_page.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/routing/router.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/shimmer.h"
#include "member/service/member_providers.h"
#include "member/shell/choice_designations.h"
#include "member/shell/designation_grid.h"
#include "member/shell/member_dialogs.h"
#include "member/shell/shell_slots.h"
#include "member/widgets/skeleton_member.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

bool mobile(const QWidget* w) { return w && w->window() && w->window()->width() <= 576; }

template <class T>
using AsyncOf = state::AsyncValue<T>;

}  // namespace

// ---- placeholders and the static page ----

QWidget* ShimmerSkeletonMember(bool, bool withImage)
{
    auto* box = new QWidget;
    box->setObjectName(u"ShimmerSkeletonMember"_s);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(int(ScreenAdapter::w(26)), 10, int(ScreenAdapter::w(26)), 10);
    auto* main = new QWidget;
    auto* ml = new QVBoxLayout(main);
    ml->setContentsMargins(0, 0, 0, 0);
    if (withImage) {
        auto* frame = new ui::ShimmerHost(new ui::ShimmerCard(12), u"Loading members"_s);
        frame->setFixedHeight(int(ScreenAdapter::h(50)));
        ml->addWidget(frame);
    }
    ml->addWidget(ui::ShimmerDesignationList(4, u"Loading members"_s));
    ml->addStretch(1);
    row->addWidget(main, 5);
    auto* details = ui::ShimmerDesignationList(3, u"Loading member details"_s);
    row->addWidget(details, 2);
    details->setVisible(false);
    // Beside the list only when there is room for it.
    class Watcher : public QObject {
    public:
        Watcher(QWidget* host, QWidget* side) : QObject(host), m_side(side) { host->installEventFilter(this); }
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Resize)
                m_side->setVisible(static_cast<QWidget*>(o)->width() > 1100);
            return false;
        }
        QWidget* m_side;
    };
    new Watcher(box, details);
    return box;
}

namespace {
class AnimatedLogo : public QWidget {
public:
    AnimatedLogo() : m_logo(u":/assets/images/vantel_big_logo.png"_s)
    {
        auto* group = new QSequentialAnimationGroup(this);
        auto* shake = new QVariantAnimation;
        shake->setDuration(600);
        shake->setStartValue(0.0);
        shake->setEndValue(1.0);
        connect(shake, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_offset = 8 * std::sin(v.toDouble() * 6 * M_PI) * (1 - v.toDouble());
            update();
        });
        auto* grow = new QVariantAnimation;
        grow->setDuration(900);
        grow->setKeyValueAt(0, 1.0);
        grow->setKeyValueAt(0.5, 1.2);
        grow->setKeyValueAt(1, 1.0);
        connect(grow, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_scale = v.toDouble();
            update();
        });
        group->addAnimation(shake);
        group->addAnimation(grow);
        QTimer::singleShot(0, group, [group] { group->start(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_logo.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setOpacity(0.3);
        const double side = std::min(width(), height()) * 0.5 * m_scale;
        const QSizeF s = QSizeF(m_logo.size()).scaled(side, side, Qt::KeepAspectRatio);
        p.drawPixmap(QRectF(QPointF(width() / 2.0 - s.width() / 2 + m_offset, height() / 2.0 - s.height() / 2), s), m_logo,
                     QRectF(m_logo.rect()));
    }

private:
    QPixmap m_logo;
    double m_offset = 0;
    double m_scale = 1;
};
}  // namespace

StaticInfoPage::StaticInfoPage(const PageContext& c) : Page(c)
{
    setObjectName(u"StaticInfoPage"_s);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new AnimatedLogo, 1);
}

// ---- header parts ----

// The header's back button: one page back, else the dashboard branch.
QWidget* BackButton(MemberPage* page, bool small, int height)
{
    auto* content = new QWidget;
    auto* l = new QHBoxLayout(content);
    l->setAlignment(Qt::AlignCenter);
    auto* arrow = new QLabel;
    arrow->setPixmap(drawStrokeIcon(*shellIcon(ShellIcon::back), ui::scheme().onSurface, ScreenAdapter::w(20)));
    l->addWidget(arrow);
    if (!small)
        l->addWidget(new ui::StyledLabel(tx("back"), ui::TextStyle::headlineMediumOne));
    QPointer<MemberPage> self(page);
    auto* back = new ui::CommentHoverTile(content, [self] {
        if (!self)
            return;
        if (self->router().canPop())
            self->router().pop();
        else
            self->router().go(u"/dashboard"_s);
    });
    back->setObjectName(u"BackButton"_s);
    back->setFixedHeight(height);
    return back;
}

// ---- rows ----

const MenuItemed& MemberPage::noSelection()
{
    static const MenuItemed row{u"No Designation Selected"_s, QString(), QString(), nullptr, u"No Designation"_s, QString(),
                                std::nullopt, false};
    return row;
}

MenuItemed MemberPage::fallbackRow(const QString& location, bool staff)
{
    QString path = location;
    if (const qsizetype q = path.indexOf(u'?'); q >= 0)
        path.truncate(q);
    struct Fallback {
        const char* search;
        const char* key;
        ShellIcon icon;
    };
    static const Fallback staffRows[] = {
        {"staff-guide", "staff_guide", ShellIcon::staffGuide},
        {"staff-activity-proj", "activity_project", ShellIcon::taskBoxes},
        {"inward-outward", "inward_outward", ShellIcon::megaphone},
        {"staff-library", "staff_library", ShellIcon::books},
        {"/analatics", "analytics", ShellIcon::chart},
        {"/reports", "reports", ShellIcon::reportDiagram},
        {"/staffProfile", "staff_profile", ShellIcon::reportDiagram},
        {"/view-all-application", "view_all_application", ShellIcon::reportDiagram},
    };
    static const Fallback studentRows[] = {{"/view-all-application", "view_all_application", ShellIcon::reportDiagram}};
    const auto check = [&path](const Fallback& f) -> std::optional<MenuItemed> {
        if (!path.contains(QString::fromLatin1(f.search)))
            return std::nullopt;
        return MenuItemed{tx(f.key), QString::fromLatin1(f.key), std::nullopt, shellIcon(f.icon), QString(), QString(),
                          std::nullopt, false};
    };
    if (staff) {
        for (const Fallback& f : staffRows)
            if (auto r = check(f))
                return *r;
    } else {
        for (const Fallback& f : studentRows)
            if (auto r = check(f))
                return *r;
    }
    return noSelection();
}

// ---- page ----

MemberPage::MemberPage(const PageContext& c) : Page(c)
{
    setObjectName(u"MemberPage"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_module = c.shell ? c.shell->branchContainer() : nullptr;
    if (m_module) {
        column->addWidget(m_module, 1);
        m_module->hide();
    }
    m_role.watch(scope(), getDashRoleProvider, this, [this] { render(); });
    connect(&router(), &Router::locationChanged, this, [this](const QString& location) {
        if (m_showing != u"member")
            return;
        renderHeader();
        // Entering the module branch at its entry opens the first designation.
        const QStringList segments = locationSegments(location);
        if (!segments.isEmpty() && segments.first() == u"staticInfo")
            scheduleAutoOpen();
    });
    render();
}

QString MemberPage::kind() const
{
    const auto& data = m_role.get()->state().data;
    return data && *data ? (*data)->member.value_or(QString()) : QString();
}

QString MemberPage::activeId() const
{
    const auto& data = m_role.get()->state().data;
    return data && *data ? (*data)->activeRole.value_or(QString()) : QString();
}

void MemberPage::setState(QString showing, QWidget* w)
{
    m_showing = std::move(showing);
    if (m_stateWidget)
        m_stateWidget->deleteLater();
    m_stateWidget = w;
    if (m_header) {
        m_header->deleteLater();
        m_header = nullptr;
    }
    if (m_module)
        m_module->setVisible(m_showing == u"member");
    if (w)
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, w, m_showing == u"member" ? 0 : 1);
}

std::vector<MenuItemed> MemberPage::rows() const
{
    const QString k = kind();
    if (k == u"Staff" && m_staff.isWatching() && m_staff.get()->state().data) {
        const auto& data = m_role.get()->state().data;
        const bool principal = data && *data && (*data)->nestedRole == u"Principle"_s;
        return ChoiceDesignations::getStaffDesignationList(*m_staff.get()->state().data, principal);
    }
    if (k == u"Student" && m_student.isWatching() && m_student.get()->state().data)
        return ChoiceDesignations::getStudentDesignationList(*m_student.get()->state().data);
    return {};
}

MenuItemed MemberPage::currentRow() const
{
    const QString location = router().currentLocation();
    const auto list = rows();
    const MenuItemed found = ChoiceDesignations::getCurrentSelectedItem(location, list);
    if (found.id != ChoiceDesignations::noDesignation().id || found.text != ChoiceDesignations::noDesignation().text)
        return found;
    return fallbackRow(location, kind() == u"Staff");
}

void MemberPage::render()
{
    const auto& role = m_role.get()->state();
    QPointer<MemberPage> self(this);
    if (role.isLoading() && !role.data) {
        m_key.clear();
        setState(u"loading"_s, ShimmerSkeletonMember(false, true));
        return;
    }
    if (role.hasError()) {
        m_key.clear();
        setState(u"error"_s, new ui::ErrorPage([self]() -> QCoro::Task<> {
            if (self)
                self->scope().invalidate(getDashRoleProvider);
            co_return;
        }, role.error));
        return;
    }
    if (!role.data || !*role.data) {
        m_key.clear();
        setState(u"empty"_s, new QWidget);
        return;
    }
    const QString k = kind();
    if (k != u"Staff" && k != u"Student" && k != u"Vendor") {
        m_key.clear();
        setState(u"static"_s, new StaticInfoPage(context()));
        return;
    }
    const QString id = activeId();
    if (id.isEmpty()) {
        // An account kind without its account: nothing to frame; the member
        // picks an account.
        m_key.clear();
        auto* box = new QWidget;
        auto* l = new QVBoxLayout(box);
        l->addStretch(1);
        auto* text = new ui::StyledLabel(tx("no_active_account"), ui::TextStyle::headlineMediumOne);
        text->setAlignment(Qt::AlignCenter);
        l->addWidget(text);
        auto* pick = new QPushButton(txLabel("switch_account"));
        connect(pick, &QPushButton::clicked, this, [self] {
            if (self)
                detach(acountMemberSwitch(self, std::nullopt), "member page: pick an account");
        });
        l->addWidget(pick, 0, Qt::AlignCenter);
        l->addStretch(1);
        setState(u"noActive"_s, box);
        return;
    }
    const QString key = k + u'|' + id;
    if (key != m_key) {
        m_key = key;
        m_staff.stop();
        m_student.stop();
        m_vendor.stop();
        m_vendorChecked = false;
        auto onRecord = [this] { render(); };
        if (k == u"Staff")
            m_staff.watch(scope(), staffDesinationProvider(id), this, onRecord);
        else if (k == u"Student")
            m_student.watch(scope(), studentDesinationProvider(id), this, onRecord);
        else
            m_vendor.watch(scope(), getOneVendorProvider(id), this, onRecord);
    }
    // The record of the kind.
    bool loading = false;
    bool failed = false;
    QString error;
    if (k == u"Staff") {
        const auto& v = m_staff.get()->state();
        loading = v.isLoading() && !v.data;
        failed = v.hasError();
        error = v.error;
    } else if (k == u"Student") {
        const auto& v = m_student.get()->state();
        loading = v.isLoading() && !v.data;
        failed = v.hasError();
        error = v.error;
    } else {
        const auto& v = m_vendor.get()->state();
        loading = v.isLoading() && !v.data;
        failed = v.hasError();
        error = v.error;
    }
    const bool reloading = (k == u"Staff" && m_staff.get()->state().isLoading())
        || (k == u"Student" && m_student.get()->state().isLoading());
    if (loading) {
        setState(u"loading"_s, ShimmerSkeletonMember(false, true));
        m_lastLoading = true;
        return;
    }
    if (failed) {
        setState(u"error"_s, new ui::ErrorPage([self, k]() -> QCoro::Task<> {
            if (!self)
                co_return;
            if (k == u"Staff")
                self->m_staff.invalidate();
            else if (k == u"Student")
                self->m_student.invalidate();
            else
                self->m_vendor.invalidate();
        }, error));
        return;
    }
    if (m_showing != u"member")
        setState(u"member"_s, nullptr);
    renderHeader();
    // The first designation opens when the record starts or finishes a load.
    if (reloading != m_lastLoading || !m_vendorChecked) {
        m_lastLoading = reloading;
        scheduleAutoOpen();
    }
}

void MemberPage::renderHeader()
{
    if (m_header) {
        m_header->deleteLater();
        m_header = nullptr;
    }
    const QString k = kind();
    const QString id = activeId();
    const bool small = mobile(this);
    const int height = int(ScreenAdapter::h(small ? 70 : (k == u"Student" ? 80 : 100)));
    QPointer<MemberPage> self(this);

    QWidget* back = BackButton(this, small, height);

    // The designation selector.
    auto* selContent = new QWidget;
    auto* sl = new QHBoxLayout(selContent);
    auto* icon = new QLabel;
    QString text;
    if (k == u"Vendor") {
        icon->setPixmap(drawStrokeIcon(*shellIcon(ShellIcon::branchMerge), ui::scheme().onSurfaceVariantOr(), 20));
        if (m_vendor.isWatching() && m_vendor.get()->state().data) {
            const AllVendor& v = *m_vendor.get()->state().data;
            text = !v.vendorCompanyName.isEmpty() ? v.vendorCompanyName
                                                  : v.vendorFirstName + u' ' + v.vendorMiddleName + u' ' + v.vendorLastName;
        }
    } else {
        const MenuItemed row = currentRow();
        if (const StrokeIcon* huge = row.hugeIcon())
            icon->setPixmap(drawStrokeIcon(*huge, ui::scheme().onSurfaceVariantOr(), 20));
        else
            icon->setPixmap(ui::svgIcon(u":/assets/svg/slide_three_lines.svg"_s, QSize(15, 15), ui::scheme().onSurfaceVariantOr()));
        text = row.text == noSelection().text ? QString() : row.text;
    }
    sl->addWidget(icon);
    sl->addSpacing(10);
    auto* label = new ui::StyledLabel(text, ui::TextStyle::headlineMediumOne);
    label->setObjectName(u"selectorText"_s);
    label->setTextFormat(Qt::PlainText);
    label->setMaxLines(2);
    sl->addWidget(label, 1);
    auto* chevron = new QLabel;
    chevron->setPixmap(drawStrokeIcon(*shellIcon(ShellIcon::chevronDown), ui::scheme().onSurface, 18));
    sl->addWidget(chevron);
    std::function<void()> openDesignations;
    if (k == u"Staff")
        openDesignations = [self, id] { if (self) detach(staffDesignationDialoge(self, id, true), "member page: designations"); };
    else if (k == u"Student")
        openDesignations = [self, id] { if (self) detach(studentDesignationDialoge(self, id), "member page: designations"); };
    auto* selector = new ui::CommentHoverTile(selContent, openDesignations);
    selector->setObjectName(u"DesignationSelector"_s);
    selector->setFixedHeight(height);

    auto* main = new QWidget;
    auto* row = new QHBoxLayout(main);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(back);
    row->addSpacing(10);
    row->addWidget(selector, 1);

    // The member's tile (wide windows).
    std::optional<QString> photo;
    if (k == u"Staff" && m_staff.isWatching() && m_staff.get()->state().data)
        photo = m_staff.get()->state().data->staffProfilePhoto;
    else if (k == u"Student" && m_student.isWatching() && m_student.get()->state().data) {
        const auto& s = m_student.get()->state().data->student;
        photo = s.studentIdProfilePhoto.isEmpty() ? s.studentProfilePhoto : s.studentIdProfilePhoto;
    } else if (k == u"Vendor" && m_vendor.isWatching() && m_vendor.get()->state().data)
        photo = m_vendor.get()->state().data->vendorProfilePhoto;
    const QString pop = k == u"Staff" ? u"showStaffMemberPop"_s : k == u"Student" ? u"showStudentMemberPop"_s : u"showVendorMemberPop"_s;
    auto* tile = new ui::CommentHoverTile(StudentStaffMemberMenu(photo, tx("profile_leaves_more"), QColor(Qt::transparent),
                                                                 QColor(Qt::transparent)),
                                          [self, pop, id] {
                                              if (self)
                                                  ShellSlots::run(pop, self, {id});
                                          });
    tile->setObjectName(u"MemberTile"_s);
    tile->setProperty("photo", photo.value_or(QString()));

    m_header = new ui::SkeletonMember(main, tile, true, false, false);
    m_header->setObjectName(u"MemberHeader"_s);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_header);
}

void MemberPage::scheduleAutoOpen()
{
    QPointer<MemberPage> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->autoOpen();
    });
}

void MemberPage::autoOpen()
{
    if (m_showing != u"member")
        return;
    // Only the module branch's entry moves the member: a reload anywhere
    // else never does.
    const QStringList segments = locationSegments(router().currentLocation());
    if (segments.isEmpty() || segments.first() != u"staticInfo")
        return;
    if (kind() == u"Vendor") {
        if (!m_vendorChecked) {
            m_vendorChecked = true;
            router().goNamed(u"userVendorName"_s);
        }
        return;
    }
    m_vendorChecked = true;
    if (currentRow().text != noSelection().text)
        return;
    for (const MenuItemed& row : rows()) {
        if (row.id.isEmpty())
            continue;  // an empty id has no page to open
        router().go(designationLocation(row));
        return;
    }
}

}  // namespace vantel

VANTEL_REGISTER(member_page)
{
    vantel::registerPage<vantel::MemberPage>("MemberPage");
    vantel::registerPage<vantel::StaticInfoPage>("StaticInfoPage");
    vantel::PageRegistry::add(QStringLiteral("MEmptyPage"), [](const vantel::PageContext&) -> QWidget* { return new vantel::ui::MEmptyPage; });
}
