#pragma once

// The event users' sign-in ("/event-login"): attendees sign up or sign in
// with an e-mail code, event staff with a user name and password.

#include "auth/ab_authentication_service.h"
#include "auth/widgets/profile_image_pic.h"
#include "core/routing/page.h"

#include <memory>
#include <optional>

namespace vantel::auth {

class PremiumTextField;
class SignInFrame;

namespace event {

struct FormState {
    int tab = 0;  // 0 sign-up, 1 sign-in, 2 event staff
    QString staffUserName;
    QString staffPassword;
    QString signInEmail;
    QString name;
    QString prefix;
    QString signUpEmail;
    QString phone;
    std::shared_ptr<PictureKeyHolder> picture = std::make_shared<PictureKeyHolder>();
    std::optional<QString> country;
    std::optional<QString> state;
};

class FormLogin : public QWidget {
    Q_OBJECT
public:
    FormLogin(FormState* state, QString instituteId, state::Scope* scope, QWidget* parent = nullptr);

    // The sign-up details the code dialog sends with the code.
    EventSignupDetails signupDetails() const;
    PremiumTextField* field(const QString& objectName) const;

    QCoro::Task<> login();       // the staff sign-in from the keyboard
    QCoro::Task<> eventlogin();  // the attendee sign-in from the keyboard
    void onEventSuccess(const AccessResult& result, bool signUp);

private:
    void rebuildTab();
    void rebuildStates();
    FormState* m_state;
    QString m_instituteId;
    QPointer<state::Scope> m_scope;
    QWidget* m_body = nullptr;
    QWidget* m_stateHost = nullptr;
    QList<PremiumTextField*> m_fields;
};

}  // namespace event

class EventLoginPage : public Page {
    Q_OBJECT
public:
    explicit EventLoginPage(const PageContext& context);
    // "insId" when given, else the build's default event institute.
    QString instituteId() const { return m_instituteId; }
    event::FormLogin* form() const { return m_form; }

private:
    event::FormState m_state;
    QString m_instituteId;
    SignInFrame* m_frame;
    QPointer<event::FormLogin> m_form;
};

}  // namespace vantel::auth
