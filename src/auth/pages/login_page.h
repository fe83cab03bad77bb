#pragma once

// The sign-in page ("/login"): the member sign-in form in a glass panel over
// the animated background (wide windows) or a still gradient (up to 768
// logical pixels wide).

#include "auth/ab_authentication_service.h"
#include "core/routing/page.h"

#include <QPointer>
#include <QTimer>

namespace vantel::auth {

class AntigravityBackground;
class LoginGlassPanel;
class PointerPosition;
class PremiumTextField;
class StaticLightBackground;

namespace login {

// What the form keeps while the page lives, across its rebuilds.
struct FormState {
    int tab = 0;           // 0 "user_staff_student", 1 "institute"
    bool codeMode = true;  // member tab: the identifier and "send_otp"
    QString userName;
    QString password;
    QString identifier;
};

// The member sign-in form.
class FormLogin : public QWidget {
    Q_OBJECT
public:
    explicit FormLogin(FormState* state, QWidget* parent = nullptr);

    PremiumTextField* userNameField() const { return m_userName; }
    PremiumTextField* passwordField() const { return m_password; }
    PremiumTextField* identifierField() const { return m_identifier; }

    // The roads into the service (buttons and keyboard).
    QCoro::Task<LogInResult> logInByButton();
    QCoro::Task<> logInByKeyboard();
    QCoro::Task<AccessResult> sendCodeByButton();
    QCoro::Task<> sendCodeByKeyboard();
    void onSendCodeResult(const AccessResult& result);

private:
    void rebuildFields();
    FormState* m_state;
    QWidget* m_fields = nullptr;
    PremiumTextField* m_userName = nullptr;
    PremiumTextField* m_password = nullptr;
    PremiumTextField* m_identifier = nullptr;
};

}  // namespace login

class LoginPage : public Page {
    Q_OBJECT
public:
    explicit LoginPage(const PageContext& context);
    ~LoginPage() override;
    static constexpr int kCompactWidth = 768;

    bool compact() const { return m_compact; }
    login::FormLogin* form() const { return m_form; }
    PointerPosition* pointer() const { return m_pointer; }
    QWidget* background() const { return m_background; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    void forwardLoginFlow();
    void placeBackground();
    void trackPointer();
    login::FormState m_state;
    bool m_compact = false;
    bool m_built = false;
    PointerPosition* m_pointer;
    QWidget* m_background = nullptr;
    QWidget* m_foreground = nullptr;
    QPointer<LoginGlassPanel> m_panel;
    login::FormLogin* m_form = nullptr;
    QTimer m_pointerPoll;
};

}  // namespace vantel::auth
