#pragma once

// The new applicant's account choice, shown by the verification card when
// the application's enrolment check is off: the applicant types the identity
// details the institute asks for, the platform looks up existing accounts
// with them, and the applicant picks one or makes a new one; either way the
// contact is proven by a one-time code before the form opens.

#include "auth/records.h"
#include "forms/verification/verification_dialogs.h"
#include "forms/verification/verification_state.h"

#include <QCoroTask>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vantel {

namespace state {
class Scope;
}
namespace ui {
class EditTextFormField;
class ElevatedAsyncButton;
}  // namespace ui

// The result of the choice: "userId" (empty for a new account), "studentId"
// (only when a student's account was chosen), "phoneOrEmail" (where the code
// went) and "user_account_reason" (only when a reason was asked).
using AccountChoice = QMap<QString, QString>;

// The seven identity entries, the lookup and the sheet of found accounts.
class FormNewUserSelectFlow : public QWidget {
    Q_OBJECT
public:
    using Completion = std::function<void(std::optional<AccountChoice>)>;
    FormNewUserSelectFlow(state::Scope& scope, VerificationInputs inputs, Completion completion,
                          QWidget* parent = nullptr);

    // The entry of a detail (null while the settings load or when not asked):
    // "phone", "email", "parents_phone", "aadhar", "prn", "uni_pr", "abc".
    ui::EditTextFormField* entry(const QString& name) const { return m_entries.value(name); }
    ui::ElevatedAsyncButton* confirmButton() const { return m_confirm; }
    // What the confirm button does.
    QCoro::Task<> confirm();

private:
    QWidget* buildForm(const SevenAuthFields& fields);

    state::Scope& m_scope;
    VerificationInputs m_in;
    Completion m_completion;
    std::optional<SevenAuthFields> m_fields;
    QMap<QString, ui::EditTextFormField*> m_entries;
    QWidget* m_form = nullptr;
    ui::ElevatedAsyncButton* m_confirm = nullptr;
};

// Shows FormNewUserSelectFlow until the page's verified flag is set, then
// hands its result to the page's state.
class NewAdmissionFlow : public QWidget {
    Q_OBJECT
public:
    NewAdmissionFlow(state::Scope& scope, VerificationInputs inputs, VerificationState* state,
                     QWidget* parent = nullptr);
    FormNewUserSelectFlow* flow() const { return m_flow; }
    // What the flow's completion does with a result.
    void complete(const std::optional<AccountChoice>& choice);

private:
    void follow();
    state::Scope& m_scope;
    VerificationInputs m_in;
    QPointer<VerificationState> m_state;
    QPointer<FormNewUserSelectFlow> m_flow;
};

// The sheet of found accounts: (true, none) for "create_new_account";
// (false, the choice or none) after an account's code flow; nothing when
// dismissed.
using AccountSheetAnswer = std::pair<bool, std::optional<AccountChoice>>;
QCoro::Task<std::optional<AccountSheetAnswer>> showAdmissionUserListBottom(QWidget* context, QString applicationId,
                                                                          QString applicationType,
                                                                          std::vector<UserStudentAccount> accounts);

// The tile texts of a found account in the sheet.
struct AccountTileTexts {
    QString photo;
    QString name;
    QString email;  // masked
    QString phone;  // masked
    QString userId;
    QString studentId;
    qint64 phoneNumber = 0;  // unmasked, for the code
    QString emailAddress;    // unmasked, for the code
};
AccountTileTexts accountTileTexts(const UserStudentAccount& account);

// Proves `contact` by a one-time code (after the re-apply check and a
// confirmation) and asks a reason when `askReason`; the choice, or nothing
// when any step stopped it.
QCoro::Task<std::optional<AccountChoice>> newToVantelFlowCall(QWidget* context, QString applicationId,
                                                              QString applicationType, QString userId,
                                                              QString studentId, QString contact, bool askReason);

// Why a new account is made although accounts were found; nothing when closed.
QCoro::Task<std::optional<QString>> enterUserNewReasonPop(QWidget* context);

}  // namespace vantel
