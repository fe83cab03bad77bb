#pragma once

// The member's home page and its side panel: the feed, the top bar with
// search, language and theme, the staff tools, and the panel with the
// member's designations, admission and fee cards or vendor menu.

#include "core/routing/page.h"
#include "core/state/watch.h"
#include "member/records/staff_designation.h"
#include "member/records/student_designation.h"
#include "member/shell/menu_itemed.h"
#include "member/shell/service_pannel.h"

#include <QToolButton>
#include <QWidget>

namespace vantel {

class Router;

// Main part in 5 parts of the width, side panel in 2 beside it on windows
// wider than 768 (not shown otherwise).
class SkeletonDashboard : public QWidget {
    Q_OBJECT
public:
    SkeletonDashboard(QWidget* main, QWidget* side, QWidget* parent = nullptr);
    QWidget* side() const { return m_side; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QWidget* m_side;
};

// The theme menu: "System", "Light", "Dark", "Customize...".
class ThemeWidget : public QToolButton {
    Q_OBJECT
public:
    ThemeWidget(state::Scope& scope, Router* router, QWidget* parent = nullptr);
    // What choosing a menu value does ("__customize__" opens the theme editor).
    void choose(const QString& value);

private:
    state::Scope* m_scope;
    Router* m_router;
};

// The designation section of the panel: the administered accounts to switch
// to, the header with "see_more" above 4 rows, and the grid.
class StudentStaffYourDesignation : public QWidget {
    Q_OBJECT
public:
    StudentStaffYourDesignation(state::Scope& scope, std::vector<MenuItemed> rows, QString memberId, bool staff,
                                QWidget* parent = nullptr);
    // Switches the whole program to an administered institute or event.
    static QCoro::Task<> switchToAdmin(QPointer<QWidget> context, InsLoginToken account, QString memberId);

private:
    void renderSwitchList();
    state::Scope* m_scope;
    state::Watch<state::AsyncHolderPtr<std::vector<InsLoginToken>>> m_switch;
    QWidget* m_switchBox;
    QString m_userId;
};

// One timetable slot: picture on the left, time, subject and staff.
class StudentTimeTableCard : public QWidget {
    Q_OBJECT
public:
    explicit StudentTimeTableCard(const StudentTTDay& slot, QWidget* parent = nullptr);
    static QString timeText(const StudentTTDay& slot);
    static std::optional<QString> staffText(const StudentTTDay& slot);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The side panel of the home page.
class DashBoardPanel : public QWidget {
    Q_OBJECT
public:
    DashBoardPanel(state::Scope& scope, QWidget* parent = nullptr);
    // What the panel shows below the member tile: "staff", "student",
    // "vendor" or empty.
    QString section() const { return m_section; }

private:
    void render();
    void renderKind();
    state::Scope* m_scope;
    state::Watch<RoleAssignNotifierPtr> m_role;
    state::Watch<state::AsyncHolderPtr<StaffDesination>> m_staff;
    state::Watch<state::AsyncHolderPtr<StudentMasterDesignation>> m_student;
    state::Watch<state::AsyncHolderPtr<AllVendor>> m_vendor;
    QWidget* m_tile = nullptr;
    QWidget* m_body = nullptr;
    QString m_section;
    QString m_key;
};

// The member's home page at "/dashboard".
class DashboardPannelPage : public Page {
    Q_OBJECT
public:
    explicit DashboardPannelPage(const PageContext& c);
    QWidget* topBar() const { return m_topBar; }
    QWidget* tools() const { return m_tools; }
    QWidget* staffActions() const { return m_actions; }

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void renderActions();
    state::Watch<RoleAssignNotifierPtr> m_role;
    QWidget* m_topBar = nullptr;
    QWidget* m_tools = nullptr;
    QWidget* m_actions = nullptr;
    QString m_actionsFor = QStringLiteral("-");
};

}  // namespace vantel
