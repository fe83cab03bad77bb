#pragma once

// The trust administrator's sign-in ("/society-login"): user name and
// password, then the code sent to the trust account's phone.

#include "auth/ab_authentication_service.h"
#include "core/routing/page.h"

namespace vantel::auth {

class PremiumTextField;
class SignInFrame;

namespace society {

struct FormState {
    QString userName;
    QString password;
};

class FormLogin : public QWidget {
    Q_OBJECT
public:
    explicit FormLogin(FormState* state, QWidget* parent = nullptr);
    PremiumTextField* userNameField() const { return m_userName; }
    PremiumTextField* passwordField() const { return m_password; }
    // The keyboard's road: validate, progress dialog, sign-in.
    QCoro::Task<> societylogin();
    void onSocietySuccess(const SocietyLoginResult& result);

private:
    FormState* m_state;
    PremiumTextField* m_userName;
    PremiumTextField* m_password;
};

}  // namespace society

class SocietyLoginPage : public Page {
    Q_OBJECT
public:
    explicit SocietyLoginPage(const PageContext& context);
    society::FormLogin* form() const { return m_form; }

private:
    society::FormState m_state;
    SignInFrame* m_frame;
    QPointer<society::FormLogin> m_form;
};

}  // namespace vantel::auth
