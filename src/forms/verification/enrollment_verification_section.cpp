#include "forms/verification/enrollment_verification_section.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "forms/verification/new_applicant_flow.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

void redToast(QWidget* context, const QString& title, const std::optional<QString>& detail = std::nullopt)
{
    ui::successToast(context, title, ui::AppColor::error, detail);
}

// Spaces never reach the entry's text.
void filterSpaces(ui::EditTextFormField* field, const QString& text, const std::function<void(const QString&)>& store)
{
    QString t = text;
    t.remove(u' ');
    if (t != text)
        field->setText(t);
    store(t);
}

QWidget* column(QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(int(ScreenAdapter::h(8)));
    for (QWidget* x : {a, b, c})
        if (x)
            l->addWidget(x);
    return w;
}

}  // namespace

EnrollmentVerificationSection::EnrollmentVerificationSection(state::Scope& scope, VerificationInputs inputs,
                                                             VerificationState* state, QWidget* parent)
    : QWidget(parent), m_scope(scope), m_in(std::move(inputs)), m_state(state),
      m_services(VerificationServices::of(&scope))
{
    setObjectName(u"EnrollmentVerificationSection"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (!m_in.enrollmentOn) {
        // The new applicant's flow follows the state by itself (it keeps its
        // typed entries while it is shown).
        m_newFlow = new NewAdmissionFlow(scope, m_in, state);
        l->addWidget(m_newFlow);
        return;
    }
    connect(state, &VerificationState::changed, this, &EnrollmentVerificationSection::rebuild);
    connect(state, &VerificationState::phoneTextChanged, this, [this](const QString& t) {
        if (m_phone && m_phone->text() != t)
            m_phone->setText(t);
    });
    connect(state, &VerificationState::identityTextChanged, this, [this](const QString& t) {
        if (m_identity && m_identity->text() != t)
            m_identity->setText(t);
    });
    rebuild();
}

void EnrollmentVerificationSection::rebuild()
{
    if (!m_state)
        return;
    // The old parts go at the next turn: a press inside them may be what
    // changed the state.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_identity = m_phone = nullptr;
    m_verify = m_getOtp = m_applyNew = nullptr;
    m_existing = m_authList = nullptr;
    m_applyNewLine = nullptr;

    const VerificationState& s = *m_state;
    m_content = new QWidget(this);
    auto* flow = new ui::FlowLayout(m_content, int(ScreenAdapter::w(20)), int(ScreenAdapter::h(18)));
    const bool foundEmpty = s.foundAccounts() && s.foundAccounts()->empty();
    if (foundEmpty || m_in.collectionForm)
        flow->addWidget(phonePart());
    if (!m_in.collectionForm)
        flow->addWidget(identityPart());
    if (s.foundAccounts() && !s.foundAccounts()->empty()) {
        flow->addWidget(existingAccountPart());
    }
    if (s.foundAccounts() && s.authAccounts())
        flow->addWidget(applyAsNewUserPart());
    layout()->addWidget(m_content);
}

QWidget* EnrollmentVerificationSection::identityPart()
{
    const VerificationState& s = *m_state;
    const QList<SettingFormChecklist> mapped = m_in.admissionData ? m_in.admissionData->mapped : QList<SettingFormChecklist>{};
    const QString mappedName = mapped.isEmpty() ? QString() : mapped.first().formChecklistName;
    QString label = m_in.label;
    if (label.isEmpty())
        label = mappedName.isEmpty() ? tx("aadhar_number") : mappedName;
    QString place = m_in.placeValue;
    if (place.isEmpty())
        place = mappedName.isEmpty() ? tx("please_enter_aadhar_no") : mappedName;

    ui::TextFieldOptions o;
    o.maxLines = 1;
    o.readOnly = s.foundAccounts().has_value() || s.authAccounts().has_value();
    o.initialValue = s.identityText();
    QPointer<VerificationState> st = m_state;
    m_identity = new ui::EditTextFormField(label, place, o);
    m_identity->setObjectName(u"identityNumberField"_s);
    auto* field = m_identity;
    QObject::connect(static_cast<QLineEdit*>(field->input()), &QLineEdit::textEdited, field, [field, st](const QString& t) {
        filterSpaces(field, t, [st](const QString& v) {
            if (st)
                st->setIdentityText(v);
        });
    });
    m_identity->setFixedWidth(m_in.fieldWidth);
    if (s.foundAccounts())
        return column(m_identity);
    m_verify = new ui::ElevatedAsyncButton(tx("verify"));
    m_verify->setObjectName(u"verifyIdentityButton"_s);
    m_verify->setFixedWidth(m_in.fieldWidth);
    QPointer<EnrollmentVerificationSection> self(this);
    m_verify->setAction(std::function<QCoro::Task<>()>([self]() -> QCoro::Task<> {
        if (self)
            co_await self->verifyIdentity();
    }));
    return column(m_identity, m_verify);
}

QWidget* EnrollmentVerificationSection::phonePart()
{
    const VerificationState& s = *m_state;
    ui::TextFieldOptions o;
    o.maxLines = 1;
    o.readOnly = s.authAccounts().has_value();
    o.initialValue = s.phoneText();
    QPointer<VerificationState> st = m_state;
    m_phone = new ui::EditTextFormField(tx("mobile_no") + u" / "_s + tx("email"), tx("please_enter_mobile_no_or_email"), o);
    m_phone->setObjectName(u"phoneOrEmailField"_s);
    auto* field = m_phone;
    QObject::connect(static_cast<QLineEdit*>(field->input()), &QLineEdit::textEdited, field, [field, st](const QString& t) {
        filterSpaces(field, t, [st](const QString& v) {
            if (st)
                st->setPhoneText(v);
        });
    });
    m_phone->setFixedWidth(m_in.fieldWidth);
    QPointer<EnrollmentVerificationSection> self(this);
    if (!s.authAccounts()) {
        m_getOtp = new ui::ElevatedAsyncButton(tx("get_otp"));
        m_getOtp->setObjectName(u"getOtpButton"_s);
        m_getOtp->setFixedWidth(m_in.fieldWidth);
        m_getOtp->setAction(std::function<QCoro::Task<>()>([self]() -> QCoro::Task<> {
            if (self)
                co_await self->getOtp();
        }));
        return column(m_phone, m_getOtp);
    }
    if (!s.authAccounts()->empty() && !m_in.collectionForm) {
        std::vector<ui::EditDropDownMenu<int>::Item> items;
        int i = 0;
        for (const AuthAccount& a : *s.authAccounts())
            items.push_back({i++, account_texts::authAccountLabel(a)});
        std::optional<int> current;
        if (s.chosenAuthAccount())
            for (size_t k = 0; k < s.authAccounts()->size(); ++k)
                if ((*s.authAccounts())[k] == *s.chosenAuthAccount())
                    current = int(k);
        m_authList = new ui::EditDropDownMenu<int>(tx("select_existing_account"), tx("select_existing_account"), items,
                                                   [self](const int& index) {
                                                       if (self)
                                                           self->chooseAuthAccount(index);
                                                   },
                                                   current);
        m_authList->setObjectName(u"authAccountList"_s);
        m_authList->setFixedWidth(m_in.fieldWidth);
        return column(m_phone, m_authList);
    }
    return column(m_phone);
}

QWidget* EnrollmentVerificationSection::existingAccountPart()
{
    const VerificationState& s = *m_state;
    std::vector<ui::EditDropDownMenu<int>::Item> items;
    std::optional<int> current;
    int i = 0;
    for (const UserStudentAccount& a : *s.foundAccounts()) {
        if (s.selectedAccount() && *s.selectedAccount() == a)
            current = i;
        items.push_back({i++, account_texts::existingAccountLabel(a)});
    }
    QPointer<EnrollmentVerificationSection> self(this);
    m_existing = new ui::EditDropDownMenu<int>(tx("select_existing_account"), tx("select_existing_account"), items,
                                               [self](const int& index) {
                                                   if (self)
                                                       detach(self->chooseExistingAccount(index), "choose an account");
                                               },
                                               current);
    m_existing->setObjectName(u"existingAccountList"_s);
    m_existing->setFixedWidth(m_in.fieldWidth);
    return m_existing;
}

QWidget* EnrollmentVerificationSection::applyAsNewUserPart()
{
    const VerificationState& s = *m_state;
    const bool anyAccount = (s.foundAccounts() && !s.foundAccounts()->empty())
        || (s.authAccounts() && !s.authAccounts()->empty());
    auto* line = new ui::StyledLabel(anyAccount ? u"Not your account? You can still apply as a new user."_s
                                                : u"No user account found for verified mobile/email."_s,
                                     ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
    line->setObjectName(u"applyAsNewUserLine"_s);
    line->setWordWrap(true);
    m_applyNewLine = line;
    m_applyNew = new ui::ElevatedAsyncButton(u"Apply as New User"_s);
    m_applyNew->setObjectName(u"applyAsNewUserButton"_s);
    QPointer<EnrollmentVerificationSection> self(this);
    m_applyNew->setAction(std::function<QCoro::Task<>()>([self]() -> QCoro::Task<> {
        if (self)
            co_await self->applyAsNewUser();
    }));
    auto* part = column(line, m_applyNew);
    part->setFixedWidth(m_in.fieldWidth);
    return part;
}

bool EnrollmentVerificationSection::reApplyAllowed(ReApply answer, const QString& contact)
{
    switch (answer) {
    case ReApply::allowed:
        return true;
    case ReApply::refused:
        redToast(this, u"Already Applied"_s, u"You have already applied for this application with "_s + contact);
        return false;
    case ReApply::failed:
        // The service could not tell: not a refusal.
        redToast(this, tx("sww"));
        return false;
    }
    return false;
}

QCoro::Task<> EnrollmentVerificationSection::verifyIdentity()
{
    QPointer<EnrollmentVerificationSection> self(this);
    const QString number = m_state ? m_state->identityText() : QString();
    const QString applicationId = m_in.applicationId;
    const QString key = m_in.identityFieldKey;
    const VerificationServices services = m_services;
    std::shared_ptr<AbForm> form = co_await services.form();
    if (!self)
        co_return;
    if (m_in.locked) {
        const Answered allowed = co_await form->enrollmentValidNo(applicationId, number);
        if (!self)
            co_return;
        if (!allowed.success) {
            redToast(this, u"Access Denied"_s, allowed.message);
            co_return;
        }
    }
    const Answered sent = co_await form->sendOTPMobAdhar(applicationId, number, key);
    if (!self || !m_state)
        co_return;
    if (!sent.success) {
        redToast(this, tx("sww"));
        co_return;
    }
    if (sent.message.isEmpty()) {
        // Not on record: the applicant goes on with a phone or e-mail.
        m_state->setFoundAccounts(VerificationState::StudentAccounts{});
        co_return;
    }
    const QString phone = sent.message;
    const ReApply reApply = co_await form->checkStudentReApply(applicationId, phone, m_in.applicationType);
    if (!self || !m_state || !reApplyAllowed(reApply, phone))
        co_return;
    m_state->setPhoneText(phone);
    auto accounts = co_await adharValidateOtp(this, applicationId, number, phone, key);
    if (!self || !m_state || !accounts)
        co_return;
    m_state->setFoundAccounts(std::move(*accounts));
    m_state->setAuthAccounts(VerificationState::AuthAccounts{});
}

QCoro::Task<> EnrollmentVerificationSection::getOtp()
{
    QPointer<EnrollmentVerificationSection> self(this);
    const QString contact = m_state ? m_state->phoneText() : QString();
    if (contact.isEmpty()) {
        redToast(this, tx("please_enter_mobile_no_or_email"));
        co_return;
    }
    const VerificationServices services = m_services;
    std::shared_ptr<AbForm> form = co_await services.form();
    if (!self)
        co_return;
    const ReApply reApply = co_await form->checkStudentReApply(m_in.applicationId, contact, m_in.applicationType);
    if (!self || !reApplyAllowed(reApply, contact))
        co_return;
    AuthServicePtr auth = co_await services.auth();
    const AccessResult sent = co_await auth->sendOTP(contact);
    if (!self)
        co_return;
    if (!sent.access) {
        redToast(this, sent.message);
        co_return;
    }
    auto accounts = co_await validateMobileOtp(this, contact);
    if (!self || !m_state)
        co_return;
    if (accounts) {
        const bool any = !accounts->empty();
        m_state->setAuthAccounts(std::move(*accounts));
        if (m_in.collectionForm && any)
            m_state->setVerified(true);
    }
    m_state->setFoundAccounts(VerificationState::StudentAccounts{});
}

QCoro::Task<> EnrollmentVerificationSection::chooseExistingAccount(int index)
{
    if (!m_state || !m_state->foundAccounts() || index < 0 || size_t(index) >= m_state->foundAccounts()->size())
        co_return;
    QPointer<EnrollmentVerificationSection> self(this);
    const UserStudentAccount account = (*m_state->foundAccounts())[size_t(index)];
    if (!account.studentFirstName.isEmpty() && m_in.admissionId) {
        const VerificationServices services = m_services;
        const QString admissionId = *m_in.admissionId;
        Answered dues;
        {
            ui::ProgressOverlay overlay = ui::showActionProgressSkeleton(this);
            std::shared_ptr<AbForm> form = co_await services.form();
            dues = co_await form->checkStudentFeesPending(admissionId, account.id);
        }
        if (!self || !m_state)
            co_return;
        if (dues.success) {
            if (dues.message.isEmpty())
                redToast(this, tx("sww"));
            else
                redToast(this, u"Clear Your Dues Rs. "_s + dues.message,
                         u"You have pending fees, please clear your dues before proceeding."_s);
            m_state->setSelectedAccount(std::nullopt);
            m_state->setVerified(false);
            co_return;
        }
    }
    m_state->setSelectedAccount(account);
    m_state->setVerified(true);
}

void EnrollmentVerificationSection::chooseAuthAccount(int index)
{
    if (!m_state || !m_state->authAccounts() || index < 0 || size_t(index) >= m_state->authAccounts()->size())
        return;
    m_state->setChosenAuthAccount((*m_state->authAccounts())[size_t(index)]);
    m_state->setVerified(true);
}

QCoro::Task<> EnrollmentVerificationSection::applyAsNewUser()
{
    if (!m_state)
        co_return;
    QPointer<EnrollmentVerificationSection> self(this);
    const bool anyAccount = (m_state->foundAccounts() && !m_state->foundAccounts()->empty())
        || (m_state->authAccounts() && !m_state->authAccounts()->empty());
    m_state->setSelectedAccount(std::nullopt);
    m_state->setChosenAuthAccount(std::nullopt);
    if (!anyAccount) {
        m_state->setNewAccountReason(QString());
        m_state->setVerified(true);
        co_return;
    }
    const std::optional<QString> reason = co_await enterUserNewReasonPop(this);
    if (!self || !m_state || !reason)
        co_return;
    m_state->setNewAccountReason(*reason);
    m_state->setVerified(true);
}

}  // namespace vantel
