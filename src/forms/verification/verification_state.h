#pragma once

// What the application page knows about who is applying: the typed contact
// and identity number, the accounts found for them, the account chosen and
// whether the applicant may go on to the form. The page owns one; the
// verification card and the new applicant's flow write it, and everything
// that shows it is rebuilt from it.

#include "auth/records.h"
#include "forms/service/form_records.h"
#include "institute/admission/service_admission.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace vantel {

class VerificationState : public QObject {
    Q_OBJECT
public:
    using StudentAccounts = std::vector<UserStudentAccount>;
    using AuthAccounts = std::vector<AuthAccount>;

    explicit VerificationState(QObject* parent = nullptr);

    // The mobile number or e-mail address, and the identity number, as typed
    // (or as set by a lookup).
    QString phoneText() const { return m_phone; }
    void setPhoneText(const QString& text);
    QString identityText() const { return m_identity; }
    void setIdentityText(const QString& text);

    // Unset until a lookup answered; an empty list is an answer.
    const std::optional<StudentAccounts>& foundAccounts() const { return m_found; }
    void setFoundAccounts(std::optional<StudentAccounts> accounts);
    const std::optional<AuthAccounts>& authAccounts() const { return m_auth; }
    void setAuthAccounts(std::optional<AuthAccounts> accounts);

    const std::optional<UserStudentAccount>& selectedAccount() const { return m_selected; }
    void setSelectedAccount(std::optional<UserStudentAccount> account);
    const std::optional<AuthAccount>& chosenAuthAccount() const { return m_chosen; }
    void setChosenAuthAccount(std::optional<AuthAccount> account);

    QString newAccountReason() const { return m_reason; }
    void setNewAccountReason(const QString& reason);

    bool verified() const { return m_verified; }
    void setVerified(bool verified);

    // The selected account's id when it is a student's account (its first
    // name is set, a placeholder name included); else none.
    std::optional<QString> selectedStudentId() const;

    // Back to the start: nothing found, nothing chosen, no texts, not verified.
    void reset();

Q_SIGNALS:
    // Any holder but the two texts changed.
    void changed();
    void phoneTextChanged(const QString& text);
    void identityTextChanged(const QString& text);

private:
    QString m_phone;
    QString m_identity;
    std::optional<StudentAccounts> m_found;
    std::optional<AuthAccounts> m_auth;
    std::optional<UserStudentAccount> m_selected;
    std::optional<AuthAccount> m_chosen;
    QString m_reason;
    bool m_verified = false;
};

// What the card is told about the application (fixed while it is shown).
struct VerificationInputs {
    QString applicationId;
    QString applicationType;
    QString instituteId;
    bool enrollmentOn = false;
    bool collectionForm = false;
    bool locked = false;
    QString label;        // of the identity-number field; empty: from the admission data
    QString placeValue;   // its placeholder; empty: likewise
    QString identityFieldKey;
    std::optional<QString> admissionId;
    int fieldWidth = 320;  // logical pixels
    std::optional<AdmissionVia> admissionData;
    QString hostelId;
    bool admissionApplication = false;  // neither a hostel application nor a collection form
};

// The texts the sheets and dialogs show for an account and its contact.
namespace account_texts {
// First, middle and last name joined by single spaces (an empty middle name
// leaves two).
QString studentName(const UserStudentAccount& a);
// A student's account: its name and " (" user name ")"; else the legal name
// and " (" user name ")".
QString existingAccountLabel(const UserStudentAccount& a);
QString authAccountLabel(const AuthAccount& a);
// " ******" and the phone from its seventh character on (nothing after the
// stars when the phone is shorter than 8 characters).
QString maskedPhoneEnding(const QString& phone);
// "****" and the last four digits; empty for 0 or four digits or fewer.
QString maskedPhone(qint64 phone);
// The first character, "***", "@" and the domain; text without "@" keeps
// only its first character before the stars; empty stays empty.
QString maskedEmail(const QString& email);
}  // namespace account_texts

}  // namespace vantel
