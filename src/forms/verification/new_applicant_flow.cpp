#include "forms/verification/new_applicant_flow.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/records/record.h"
#include "core/ui/render/async_view.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"
#include "core/ui/widgets/toast.h"

#include <QFrame>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

const QRegularExpression kPhone(u"^[6-9]\\d{9}$"_s);
const QRegularExpression kEmail(u"^[\\w-]+(\\.[\\w-]+)*@([\\w-]+\\.)+[a-zA-Z]{2,7}$"_s);
const QRegularExpression kAadhar(u"^\\d{12}$"_s);

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(u"color: rgba(128,128,128,0.35);"_s);
    return line;
}

ui::StyledLabel* redMark(const QString& text)
{
    auto* mark = new ui::StyledLabel(text, ui::TextStyle::bodySmall, ui::role::error());
    mark->setObjectName(u"requiredMark"_s);
    return mark;
}

QWidget* marks(QList<QWidget*> parts)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (QWidget* p : parts)
        l->addWidget(p);
    return w;
}

}  // namespace

// ---- the seven entries ----

FormNewUserSelectFlow::FormNewUserSelectFlow(state::Scope& scope, VerificationInputs inputs, Completion completion,
                                             QWidget* parent)
    : QWidget(parent), m_scope(scope), m_in(std::move(inputs)), m_completion(std::move(completion))
{
    setObjectName(u"FormNewUserSelectFlow"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (!m_in.admissionApplication) {
        // A hostel application or a collection form asks every detail.
        l->addWidget(buildForm(defaultSevenAuthFields()));
        return;
    }
    QPointer<FormNewUserSelectFlow> self(this);
    l->addWidget(new ui::AsyncView<SevenAuthFields>(scope, getSevenAuthFieldsProvider(m_in.instituteId),
                                                    [self](const SevenAuthFields& f) -> QWidget* {
                                                        return self ? self->buildForm(f) : new QWidget;
                                                    }));
}

QWidget* FormNewUserSelectFlow::buildForm(const SevenAuthFields& fields)
{
    m_fields = fields;
    m_entries.clear();
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* wrap = new QWidget;
    auto* flow = new ui::FlowLayout(wrap, int(ScreenAdapter::w(20)), int(ScreenAdapter::h(18)));

    struct Detail {
        const char* name;
        bool asked;
        const char* label;
        const char* placeholder;
        QList<QWidget*> (*mark)();
        int maxLength;   // 0: none
        bool digits;
        ui::Validator check;
    };
    auto phoneCheck = [](const char* emptyKey) {
        return ui::Validator([emptyKey](const QString& t) -> QString {
            if (t.isEmpty())
                return tx(emptyKey);
            return kPhone.match(t).hasMatch() ? QString() : tx("enter_valid_phone_number");
        });
    };
    const std::vector<Detail> details{
        {"phone", fields.userPhoneNumber, TX("phone_number"), TX("please_enter_phone_number"),
         [] { return QList<QWidget*>{redMark(u"* Required"_s)}; }, 10, true, phoneCheck(TX("please_enter_phone_number"))},
        {"email", fields.userEmail, TX("email"), TX("please_enter_email"), [] { return QList<QWidget*>{redMark(u"* Required"_s)}; },
         0, false,
         [](const QString& t) -> QString {
             if (t.isEmpty())
                 return tx("please_enter_email");
             return kEmail.match(t).hasMatch() ? QString() : tx("please_enter_valid_email");
         }},
        {"parents_phone", fields.studentParentsPhoneNumber, TX("parents_phone_number"), TX("please_enter_parents_phone_number"),
         [] { return QList<QWidget*>{redMark(u"* Required"_s)}; }, 10, true,
         phoneCheck(TX("please_enter_parents_phone_number"))},
        // Marked required, as the institutes word it, yet an empty entry passes.
        {"aadhar", fields.studentAadharNumber, TX("aadhar_number"), TX("please_enter_aadhar_number"),
         [] {
             return QList<QWidget*>{new ui::StyledLabel(u" (As per government guidelines)"_s, ui::TextStyle::bodySmall),
                                    redMark(u" * Required"_s)};
         },
         12, true,
         [](const QString& t) -> QString {
             return t.isEmpty() || kAadhar.match(t).hasMatch() ? QString() : tx("please_enter_valid_aadhar_number");
         }},
        {"prn", fields.studentPrnEnrollNumber, TX("prn_enroll_number"), TX("please_enter_prn_enroll_number"), nullptr, 0, false, {}},
        {"uni_pr", fields.studentUniPrNumber, TX("uni_pr_number"), TX("please_enter_uni_pr_number"), nullptr, 0, false, {}},
        {"abc", fields.studentAbcId, TX("abc_id"), TX("please_enter_abc_id"), nullptr, 0, false, {}},
    };
    for (const Detail& s : details) {
        if (!s.asked)
            continue;
        ui::TextFieldOptions o;
        o.maxLines = 1;
        if (s.maxLength > 0)
            o.maxLength = s.maxLength;
        o.validator = s.check;
        if (s.mark)
            o.titleTrailing = marks(s.mark());
        auto* entry = new ui::EditTextFormField(tx(s.label), tx(s.placeholder), o);
        entry->setObjectName(QString::fromLatin1(s.name) + u"Entry"_s);
        if (s.digits)
            if (auto* line = qobject_cast<QLineEdit*>(entry->input()))
                line->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), line));
        entry->setFixedWidth(m_in.fieldWidth);
        flow->addWidget(entry);
        m_entries.insert(QString::fromLatin1(s.name), entry);
    }
    column->addWidget(wrap);
    column->addSpacing(int(ScreenAdapter::h(20)));
    m_confirm = new ui::ElevatedAsyncButton(tx("confirm"));
    m_confirm->setObjectName(u"confirmNewUserButton"_s);
    m_confirm->setFixedWidth(m_in.fieldWidth);
    QPointer<FormNewUserSelectFlow> self(this);
    m_confirm->setAction(std::function<QCoro::Task<>()>([self]() -> QCoro::Task<> {
        if (self)
            co_await self->confirm();
    }));
    column->addWidget(m_confirm);
    m_form = form;
    return form;
}

QCoro::Task<> FormNewUserSelectFlow::confirm()
{
    if (!m_fields || !m_form)
        co_return;
    if (!ui::validateForm(m_form))
        co_return;
    auto text = [this](const char* name) {
        ui::EditTextFormField* e = m_entries.value(QString::fromLatin1(name));
        return e ? e->text() : QString();
    };
    AdmissionFindUserQuery query;
    query.isHostel = !m_in.hostelId.isEmpty();
    query.applicationId = m_in.applicationId;
    if (m_in.admissionApplication)
        query.switches = *m_fields;
    bool isNumber = false;
    const qint64 phone = text("phone").toLongLong(&isNumber);
    query.phone = isNumber ? phone : 0;
    query.email = text("email");
    query.aadharNumber = text("aadhar");
    query.parentsPhone = text("parents_phone");
    query.prnEnrollNumber = text("prn");
    query.uniPrNumber = text("uni_pr");
    query.abcId = text("abc");
    const QString contact = text("phone").isEmpty() ? text("email") : text("phone");

    QPointer<FormNewUserSelectFlow> self(this);
    const VerificationServices services = VerificationServices::of(&m_scope);
    std::vector<UserStudentAccount> accounts;
    try {
        AuthServicePtr auth = co_await services.auth();
        const std::vector<boost::json::object> found = co_await auth->getAdmissionFindUser(query);
        for (const boost::json::object& o : found)
            accounts.push_back(fromJson<UserStudentAccount>(o));
    } catch (const state::ProviderDisposed&) {
        throw;
    } catch (...) {
        // The lookup failed: no sheet; the button's busy state ends as usual.
        if (self)
            ui::successToast(self, tx("sww"), ui::AppColor::error);
        throw;
    }
    if (!self)
        co_return;
    const QString applicationId = m_in.applicationId;
    const QString applicationType = m_in.applicationType;
    const std::optional<AccountSheetAnswer> sheet =
        co_await showAdmissionUserListBottom(self, applicationId, applicationType, accounts);
    if (!self || !sheet)
        co_return;
    if (sheet->first) {
        std::optional<AccountChoice> choice =
            co_await newToVantelFlowCall(self, applicationId, applicationType, {}, {}, contact, !accounts.empty());
        if (self && m_completion)
            m_completion(std::move(choice));
        co_return;
    }
    if (sheet->second && m_completion)
        m_completion(sheet->second);
}

// ---- the page's side ----

NewAdmissionFlow::NewAdmissionFlow(state::Scope& scope, VerificationInputs inputs, VerificationState* state,
                                   QWidget* parent)
    : QWidget(parent), m_scope(scope), m_in(std::move(inputs)), m_state(state)
{
    setObjectName(u"NewAdmissionFlow"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    connect(state, &VerificationState::changed, this, &NewAdmissionFlow::follow);
    follow();
}

void NewAdmissionFlow::follow()
{
    if (!m_state)
        return;
    if (m_state->verified()) {
        if (m_flow)
            m_flow->deleteLater();
        m_flow = nullptr;
        return;
    }
    if (m_flow)
        return;
    // Shown again after the page's account reset: the entries start empty.
    QPointer<NewAdmissionFlow> self(this);
    m_flow = new FormNewUserSelectFlow(m_scope, m_in, [self](std::optional<AccountChoice> choice) {
        if (self)
            self->complete(choice);
    });
    layout()->addWidget(m_flow);
}

void NewAdmissionFlow::complete(const std::optional<AccountChoice>& choice)
{
    if (!choice || !m_state)
        return;
    m_state->setNewAccountReason(choice->value(u"user_account_reason"_s));
    const QString studentId = choice->value(u"studentId"_s);
    const QString userId = choice->value(u"userId"_s);
    if (!userId.isEmpty()) {
        // A placeholder that stands for the chosen account until the form
        // loads its profile.
        UserStudentAccount placeholder;
        placeholder.id = studentId.isEmpty() ? userId : studentId;
        placeholder.studentFirstName = studentId.isEmpty() ? QString() : u"TempName"_s;
        placeholder.user.id = userId;
        m_state->setSelectedAccount(placeholder);
    } else {
        m_state->setPhoneText(choice->value(u"phoneOrEmail"_s));
    }
    m_state->setVerified(true);
}

// ---- the sheet of found accounts ----

AccountTileTexts accountTileTexts(const UserStudentAccount& a)
{
    AccountTileTexts t;
    if (!a.userLegalName.isEmpty()) {
        t.photo = a.profilePhoto;
        t.name = a.userLegalName + u" ("_s + a.username + u')';
        t.emailAddress = a.userEmail;
        t.phoneNumber = a.userPhoneNumber;
        t.userId = a.id;
    } else {
        t.photo = a.studentProfilePhoto;
        t.name = account_texts::studentName(a);
        t.emailAddress = a.user.userEmail;
        t.phoneNumber = a.user.userPhoneNumber;
        t.userId = a.user.id;
        t.studentId = a.id;
    }
    // The sheet shows who the accounts are without giving their contacts away.
    t.email = account_texts::maskedEmail(t.emailAddress);
    t.phone = account_texts::maskedPhone(t.phoneNumber);
    return t;
}

namespace {

QWidget* accountTile(const AccountTileTexts& t, std::function<void()> onTap)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(int(ScreenAdapter::w(12)), int(ScreenAdapter::h(8)), int(ScreenAdapter::w(12)),
                            int(ScreenAdapter::h(8)));
    row->setSpacing(int(ScreenAdapter::w(12)));
    row->addWidget(ui::MyImage::circularImage(t.photo, 44, 44));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new ui::StyledLabel(t.name, ui::TextStyle::headlineSmall, ui::role::onSurface());
    name->setObjectName(u"accountName"_s);
    texts->addWidget(name);
    auto* email = ui::HorizontalText(tx("email"), t.email);
    email->setObjectName(u"accountEmail"_s);
    texts->addWidget(email);
    auto* phone = ui::HorizontalText(tx("phone"), t.phone);
    phone->setObjectName(u"accountPhone"_s);
    texts->addWidget(phone);
    row->addLayout(texts, 1);
    auto* tile = new ui::CommentHoverTile(content, std::move(onTap));
    tile->setObjectName(u"accountTile"_s);
    tile->setCursor(Qt::PointingHandCursor);
    return tile;
}

QCoro::Task<> tileFlow(QPointer<ui::Modal> modal, QPointer<QWidget> context, QString applicationId,
                       QString applicationType, AccountTileTexts t)
{
    const QString contact = t.phoneNumber != 0 ? QString::number(t.phoneNumber) : t.emailAddress;
    std::optional<AccountChoice> choice =
        co_await newToVantelFlowCall(context, applicationId, applicationType, t.userId, t.studentId, contact, false);
    if (modal)
        modal->close(std::any(AccountSheetAnswer{false, std::move(choice)}));
}

}  // namespace

QCoro::Task<std::optional<AccountSheetAnswer>> showAdmissionUserListBottom(QWidget* context, QString applicationId,
                                                                          QString applicationType,
                                                                          std::vector<UserStudentAccount> accounts)
{
    co_return co_await ui::showModal<AccountSheetAnswer>(context, [=](ui::Modal* modal) -> QWidget* {
        auto* body = new QWidget;
        body->setObjectName(u"accountSheet"_s);
        auto* l = new QVBoxLayout(body);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        l->addSpacing(int(ScreenAdapter::h(20)));
        l->addWidget(new ui::StyledLabel(tx("select_account"), ui::TextStyle::headlineLarge), 0, Qt::AlignHCenter);
        l->addSpacing(int(ScreenAdapter::h(20)));
        if (!accounts.empty()) {
            auto* list = new QWidget;
            auto* rows = new QVBoxLayout(list);
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setSpacing(int(ScreenAdapter::h(6)));
            QPointer<ui::Modal> weak(modal);
            for (const UserStudentAccount& a : accounts) {
                const AccountTileTexts t = accountTileTexts(a);
                QPointer<QWidget> bodyRef(body);
                auto tapped = std::make_shared<bool>(false);
                rows->addWidget(accountTile(t, [weak, bodyRef, applicationId, applicationType, t, tapped] {
                    if (*tapped || !bodyRef)
                        return;  // one flow per tile at a time
                    *tapped = true;
                    detach(tileFlow(weak, bodyRef, applicationId, applicationType, t), "account tile");
                }));
            }
            auto* scroll = new QScrollArea;
            scroll->setWidget(list);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setMinimumHeight(std::min(int(accounts.size()), 5) * int(ScreenAdapter::h(84)));
            l->addWidget(scroll, 1);
        }
        l->addSpacing(int(ScreenAdapter::h(20)));
        auto* create = new ui::ElevatedBigButton(tx("create_new_account"), [modal] {
            modal->close(std::any(AccountSheetAnswer{true, std::nullopt}));
        });
        create->setObjectName(u"createNewAccountButton"_s);
        l->addWidget(create);
        l->addSpacing(int(ScreenAdapter::h(20)));
        auto* hint = new ui::StyledLabel(u"Kindly try changing above details if you already have Vantel account"_s,
                                         ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignHCenter);
        l->addWidget(hint);
        l->addSpacing(int(ScreenAdapter::h(40)));
        return ui::dialogPanel(body, 560);
    });
}

// ---- proving the contact ----

QCoro::Task<std::optional<AccountChoice>> newToVantelFlowCall(QWidget* context, QString applicationId,
                                                              QString applicationType, QString userId,
                                                              QString studentId, QString contact, bool askReason)
{
    QPointer<QWidget> ctx(context);
    const VerificationServices services = verificationServicesOf(context);
    ReApply reApply = ReApply::failed;
    {
        ui::ProgressOverlay overlay = ui::showActionProgressSkeleton(context);
        std::shared_ptr<AbForm> form = co_await services.form();
        reApply = co_await form->checkStudentReApply(applicationId, contact, applicationType);
    }
    if (!ctx)
        co_return std::nullopt;
    if (reApply == ReApply::failed) {
        // The service could not tell: not a refusal.
        ui::successToast(ctx, tx("sww"), ui::AppColor::error);
        co_return std::nullopt;
    }
    if (reApply == ReApply::refused) {
        ui::successToast(ctx, u"You have already applied for this application with "_s + contact + u' ',
                         ui::AppColor::warning);
        co_return std::nullopt;
    }
    const std::optional<bool> send =
        co_await ui::showConfirmationDialog(ctx, u"Confirm Sending OTP to "_s + contact + u" ?"_s);
    if (!ctx || send != true)
        co_return std::nullopt;
    AccessResult sent;
    {
        ui::ProgressOverlay overlay = ui::showActionProgressSkeleton(ctx);
        AuthServicePtr auth = co_await services.auth();
        sent = co_await auth->sendOTP(contact);
    }
    if (!ctx)
        co_return std::nullopt;
    if (!sent.access) {
        ui::successToast(ctx, sent.message, ui::AppColor::error);
        co_return std::nullopt;
    }
    const auto proven = co_await validateMobileOtp(ctx, contact);
    if (!ctx || !proven)
        co_return std::nullopt;
    AccountChoice choice;
    choice.insert(u"userId"_s, userId);
    if (!studentId.isEmpty())
        choice.insert(u"studentId"_s, studentId);
    choice.insert(u"phoneOrEmail"_s, contact);
    if (askReason) {
        const std::optional<QString> reason = co_await enterUserNewReasonPop(ctx);
        if (!reason)
            co_return std::nullopt;
        choice.insert(u"user_account_reason"_s, *reason);
    }
    co_return choice;
}

// ---- the reason ----

QCoro::Task<std::optional<QString>> enterUserNewReasonPop(QWidget* context)
{
    co_return co_await ui::showModal<QString>(context, [](ui::Modal* modal) -> QWidget* {
        auto* body = new QWidget;
        body->setObjectName(u"newAccountReasonDialog"_s);
        auto* l = new QVBoxLayout(body);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        l->addWidget(ui::AleartTitle(u"confirm_reason_for_new_account"_s, {}, [modal] { modal->dismiss(); }));
        l->addWidget(divider());
        l->addSpacing(int(ScreenAdapter::h(10)));
        const QStringList reasons{u"Found accounts is of my siblings"_s, u"Found accounts is of my parents"_s,
                                  u"Found accounts is of my relative"_s, u"Found account is not related to me"_s};
        std::vector<ui::EditDropDownMenu<QString>::Item> items;
        for (const QString& r : reasons)
            items.push_back({r, r});
        auto* choice = new ui::EditDropDownMenu<QString>(tx("creating_new_account_because"), tx("please_enter_reason"),
                                                         items);
        choice->setObjectName(u"newAccountReason"_s);
        l->addWidget(choice);
        l->addSpacing(int(ScreenAdapter::h(40)));
        auto* confirm = new ui::ElevatedBigButton(tx("confirm"), [modal, choice] {
            const std::optional<QString> picked = choice->value();
            if (!picked) {
                ui::successToast(modal, u"Please Select Reason"_s, ui::AppColor::error);
                return;
            }
            modal->close(std::any(*picked));
        });
        confirm->setObjectName(u"confirmReasonButton"_s);
        l->addWidget(confirm);
        return ui::dialogPanel(body, 500);
    });
}

}  // namespace vantel
