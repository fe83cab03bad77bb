#pragma once

// The member's dialogs: the staff and student designation dialogs, the
// account switch and its rows, the language menu and the member-menu box.

#include "member/shell/shell_records.h"

#include <QCoroTask>
#include <QToolButton>
#include <QWidget>

#include <optional>

namespace vantel {

namespace state {
class Scope;
}
class Router;

// The staff member's designations in a dialog (950 wide): institute,
// index number, refresh, switch, search and the grid (dialog form when
// `dialogGrid`, or without it when `flag`).
QCoro::Task<> staffDesignationDialoge(QWidget* context, QString staffId, bool flag, std::optional<bool> dialogGrid = {});
// The student's designation: roll and register numbers, refresh, switch.
QCoro::Task<> studentDesignationDialoge(QWidget* context, QString studentId);

// How an account of the person is listed; none for an account of no known kind.
struct AccountRow {
    std::optional<QString> photo;
    QString title;
    QString subtitle;
    QString accountId;
    bool oneLine = false;
};
std::optional<AccountRow> accountRow(const CombinationStaffStudentVendorAccount& account);

// The account switcher (500 x 800): the person's accounts, searchable; a tap
// makes that account active on the service and opens "/staticInfo".
class SwitchAcountComponent : public QWidget {
    Q_OBJECT
public:
    SwitchAcountComponent(state::Scope& scope, Router* router, std::optional<QString> activeAccountId, bool inDialogPage,
                          QWidget* parent = nullptr);
    ~SwitchAcountComponent() override;
    QCoro::Task<> switchTo(QString accountId);

private:
    void render();
    struct Private;
    std::unique_ptr<Private> d;
};

// Opens the switcher in its own dialog.
QCoro::Task<> acountMemberSwitch(QWidget* context, std::optional<QString> accountId);

// The language menu: "English", "हिन्दी", "मराठी".
class LanguageWidget : public QToolButton {
    Q_OBJECT
public:
    explicit LanguageWidget(QWidget* parent = nullptr);
};

// A 50-unit rounded box with a 38-unit circular photo and a text ("N/A" when empty).
QWidget* StudentStaffMemberMenu(const std::optional<QString>& photo, const QString& text,
                                std::optional<QColor> background = {}, std::optional<QColor> border = {});

// The scope of the tree `w` belongs to (also inside a dialog).
state::Scope* scopeFor(const QWidget* w);

}  // namespace vantel
