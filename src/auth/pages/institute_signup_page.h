#pragma once

// The institute sign-up ("/ins-signup"): a verified mobile number, the kind
// of organisation, the registration, then a password; the new institute is
// then signed in.

#include "auth/records.h"
#include "auth/widgets/auth_kit.h"
#include "core/routing/page.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/fields.h"

namespace vantel::auth {

class FrostedCard;
class PremiumTextField;

// The code dialog of the sign-up: completes with the phone text once its
// code was accepted, nothing when closed.
QCoro::Task<std::optional<QString>> insSignUpValidateOtp(QWidget* context, QString phone);

// The password dialog after registering: sets the password, signs in and
// restarts into the new role. Completes when the dialog closes.
QCoro::Task<> insSignUpCreatePassword(QWidget* context, QString userName, QString instituteId);

class InstituteSignupPage : public Page {
    Q_OBJECT
public:
    static constexpr int kCompactWidth = 768;
    explicit InstituteSignupPage(const PageContext& context);

    static const QStringList& instituteKinds();  // the chips of "Educational Institutions"

    // State, for the panels and tests.
    std::optional<QString> chosenType() const { return m_type; }
    QString openCategory() const { return m_category; }
    std::optional<QString> verifiedPhone() const { return m_verifiedPhone; }
    bool phonePanelOpen() const;
    bool typePanelOpen() const;
    bool registrationPanelOpen() const;
    ui::ElevatedAsyncButton* confirmButton() const { return m_confirm; }

    // The panels' actions.
    void chooseCategory();  // "Educational Institutions"
    void chooseType(const QString& type);
    QCoro::Task<bool> sendCodeByButton();
    QCoro::Task<> sendCodeByKeyboard();
    void codeSent(bool sent);
    void phoneVerified(const QString& phone);
    // The registration record the confirm button sends.
    RegisterIns registration() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void build();
    void refresh();
    QWidget* phonePanel();
    QWidget* typePanel();
    QWidget* registrationPanel();
    QCoro::Task<std::optional<QString>> registerByButton();

    bool m_compact = true;
    bool m_built = false;
    std::optional<QString> m_type;
    QString m_category;
    std::optional<QString> m_verifiedPhone;
    QString m_phone;
    QString m_insName, m_userName, m_email, m_address, m_pincode;
    QPointer<QWidget> m_content;
    QPointer<FrostedCard> m_phoneCard, m_typeCard, m_registrationCard;
    QPointer<PremiumTextField> m_phoneField;
    QPointer<ui::ElevatedAsyncButton> m_sendButton;
    QPointer<ui::ElevatedAsyncButton> m_confirm;
    QPointer<QWidget> m_chips;
    QList<QPointer<QWidget>> m_typeCards;
    QList<ui::EditTextFormField*> m_registrationFields;
};

}  // namespace vantel::auth
