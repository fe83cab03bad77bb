#include "forms/verification/verification_state.h"

using namespace Qt::StringLiterals;

namespace vantel {

VerificationState::VerificationState(QObject* parent) : QObject(parent) {}

void VerificationState::setPhoneText(const QString& text)
{
    if (m_phone == text)
        return;
    m_phone = text;
    Q_EMIT phoneTextChanged(text);
}

void VerificationState::setIdentityText(const QString& text)
{
    if (m_identity == text)
        return;
    m_identity = text;
    Q_EMIT identityTextChanged(text);
}

void VerificationState::setFoundAccounts(std::optional<StudentAccounts> accounts)
{
    m_found = std::move(accounts);
    Q_EMIT changed();
}

void VerificationState::setAuthAccounts(std::optional<AuthAccounts> accounts)
{
    m_auth = std::move(accounts);
    Q_EMIT changed();
}

void VerificationState::setSelectedAccount(std::optional<UserStudentAccount> account)
{
    m_selected = std::move(account);
    Q_EMIT changed();
}

void VerificationState::setChosenAuthAccount(std::optional<AuthAccount> account)
{
    m_chosen = std::move(account);
    Q_EMIT changed();
}

void VerificationState::setNewAccountReason(const QString& reason)
{
    m_reason = reason;
    Q_EMIT changed();
}

void VerificationState::setVerified(bool verified)
{
    if (m_verified == verified)
        return;
    m_verified = verified;
    Q_EMIT changed();
}

std::optional<QString> VerificationState::selectedStudentId() const
{
    if (m_selected && !m_selected->studentFirstName.isEmpty())
        return m_selected->id;
    return std::nullopt;
}

void VerificationState::reset()
{
    m_found.reset();
    m_auth.reset();
    m_selected.reset();
    m_chosen.reset();
    m_reason.clear();
    m_verified = false;
    setPhoneText(QString());
    setIdentityText(QString());
    Q_EMIT changed();
}

namespace account_texts {

QString studentName(const UserStudentAccount& a)
{
    return a.studentFirstName + u' ' + a.studentMiddleName + u' ' + a.studentLastName;
}

QString existingAccountLabel(const UserStudentAccount& a)
{
    if (!a.studentFirstName.isEmpty())
        return studentName(a) + u" ("_s + a.user.username + u')';
    return a.userLegalName + u" ("_s + a.username + u')';
}

QString authAccountLabel(const AuthAccount& a)
{
    return a.user.userLegalName + u" ("_s + a.user.username + u')';
}

QString maskedPhoneEnding(const QString& phone)
{
    return u" ******"_s + (phone.size() >= 8 ? phone.mid(6) : QString());
}

QString maskedPhone(qint64 phone)
{
    const QString digits = phone == 0 ? QString() : QString::number(phone);
    return digits.size() <= 4 ? QString() : u"****"_s + digits.right(4);
}

QString maskedEmail(const QString& email)
{
    if (email.isEmpty())
        return {};
    const qsizetype at = email.indexOf(u'@');
    return email.left(1) + u"***"_s + (at < 0 ? QString() : email.mid(at));
}

}  // namespace account_texts

}  // namespace vantel
