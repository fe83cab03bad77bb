#pragma once

// The frame of every member module page: a header with the back button, the
// designation the member works in and (wide windows) the member's tile, and
// the module page below. At "/staticInfo" it opens the first designation.

#include "core/routing/page.h"
#include "core/state/watch.h"
#include "member/records/staff_designation.h"
#include "member/records/student_designation.h"
#include "member/shell/menu_itemed.h"
#include "member/shell/service_pannel.h"

#include <QWidget>

namespace vantel {

// A shimmering member page; with `withImage` a 50-unit frame above the list,
// and beside it a details placeholder when the width is over 1100.
QWidget* ShimmerSkeletonMember(bool first, bool withImage);

// The product picture, faded and animated: the page of "/staticInfo".
class StaticInfoPage : public Page {
    Q_OBJECT
public:
    explicit StaticInfoPage(const PageContext& c);
};

class MemberPage : public Page {
    Q_OBJECT
public:
    explicit MemberPage(const PageContext& c);
    // What the frame shows: "loading", "error", "empty", "static", "noActive" or "member".
    QString showing() const { return m_showing; }
    // The row of the current location (designation, fallback or none).
    MenuItemed currentRow() const;
    std::vector<MenuItemed> rows() const;
    QWidget* header() const { return m_header; }

    // The fallback rows of a location without a designation row.
    static MenuItemed fallbackRow(const QString& location, bool staff);
    static const MenuItemed& noSelection();

private:
    void render();
    void renderHeader();
    void scheduleAutoOpen();
    void autoOpen();
    QString kind() const;
    QString activeId() const;
    void setState(QString showing, QWidget* w);

    state::Watch<RoleAssignNotifierPtr> m_role;
    state::Watch<state::AsyncHolderPtr<StaffDesination>> m_staff;
    state::Watch<state::AsyncHolderPtr<StudentMasterDesignation>> m_student;
    state::Watch<state::AsyncHolderPtr<AllVendor>> m_vendor;
    QString m_showing;
    QString m_key;
    QWidget* m_stateWidget = nullptr;
    QWidget* m_header = nullptr;
    QWidget* m_module = nullptr;
    bool m_vendorChecked = false;
    bool m_lastLoading = true;
};

}  // namespace vantel
