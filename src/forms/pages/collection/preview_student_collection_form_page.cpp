#include "forms/pages/collection/preview_student_collection_form_page.h"

#include "core/format/number_format.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/log/log.h"
#include "core/module/registration.h"
#include "core/routing/router.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/toast.h"
#include "forms/frame/form_sizes.h"
#include "institute/collection_form/service_collection_form.h"
#include "forms/pages/collection/collection_preview_parts.h"
#include "forms/pages/collection/form_collection_payment.h"
#include "forms/preview/form_dialogs.h"
#include "forms/preview/form_preview_gate.h"
#include "forms/service/ab_form.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vantel {

using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

int w(double units) { return int(ScreenAdapter::w(units)); }
int h(double units) { return int(ScreenAdapter::h(units)); }

QString amountText(const bj::object& feeRow)
{
    const bj::value* amount = feeRow.if_contains("payable_amount");
    if (!amount)
        return QString();
    if (amount->is_string())
        return QString::fromUtf8(amount->get_string().data(), qsizetype(amount->get_string().size()));
    if (amount->is_double())
        return formNumberText(amount->get_double());
    return QString::fromStdString(bj::serialize(*amount));
}

}  // namespace

QString PreviewStudentCollectionFormPage::submitLabel(const QList<bj::object>& feeRows)
{
    if (feeRows.isEmpty())
        return tx("apply");
    return u"Rs. "_s + amountText(feeRows.first()) + u" Pay & Apply"_s;
}

PreviewStudentCollectionFormPage::PreviewStudentCollectionFormPage(const PageContext& context)
    : Page(context),
      m_appId(values().text(u"appId")),
      m_sId(values().text(u"sId")),
      m_insId(values().text(u"insId"))
{
    setObjectName(u"PreviewStudentCollectionFormPage"_s);
    const auto& received = values().get<std::vector<FormSection>>(u"sections");
    m_sections = FormSections(received.begin(), received.end());
    m_feeRows = collectionFeeRows(collectionVisibleSections(m_sections));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(w(16), h(12), w(16), h(24));
    col->setSpacing(h(8));

    auto* head = new QHBoxLayout;
    head->addWidget(new ui::StyledLabel(tx("preview"), ui::TextStyle::headlineLarge), 1);
    auto* edit = new QToolButton;
    edit->setObjectName(u"editButton"_s);
    edit->setIcon(ui::hugeQIcon(ui::IconName::file, ui::scheme().primary, 22));
    edit->setAutoRaise(true);
    edit->setCursor(Qt::PointingHandCursor);
    edit->setToolTip(tx("edit"));
    // The answers stay in the fill page's form state.
    connect(edit, &QToolButton::clicked, this, [this] {
        if (router().canPop())
            router().pop();
    });
    head->addWidget(edit);
    col->addLayout(head);

    col->addWidget(new CollectionPreviewLayout(m_sections, this));
    col->addSpacing(h(16));

    m_submit = new ui::ElevatedAsyncButton(submitLabel(m_feeRows));
    m_submit->setObjectName(u"submitButton"_s);
    m_submit->setFixedWidth(int(formButtonWidth(this)));
    QPointer<PreviewStudentCollectionFormPage> self(this);
    m_submit->setAction<std::optional<Submitted>>([self] { return submit(self); },
                                                   [self](std::optional<Submitted> r) {
                                                       if (self)
                                                           self->settle(r);
                                                   });
    col->addWidget(m_submit, 0, Qt::AlignHCenter);
    col->addStretch(1);
    scroll->setWidget(body);
}

QCoro::Task<std::optional<PreviewStudentCollectionFormPage::Submitted>>
PreviewStudentCollectionFormPage::submit(QPointer<PreviewStudentCollectionFormPage> self)
{
    if (!self)
        co_return std::nullopt;
    const QString sId = self->m_sId;
    const QString appId = self->m_appId;
    const QString insId = self->m_insId;
    const FormSections sections = self->m_sections;
    const QList<bj::object> feeRows = self->m_feeRows;
    std::shared_ptr<AbForm> service = co_await formServiceOf(self->scope())();
    if (!self)
        co_return std::nullopt;
    if (!service)
        co_return Submitted{Answered{false, tx("sww")}, false};
    if (feeRows.isEmpty())
        co_return Submitted{co_await service->applyCollectionForm(sId, appId, sections, bj::object()), false};

    // A fee that is not a whole number of rupees is never sent, by either way.
    const std::optional<qint64> amount = collectionPayableAmount(feeRows.first());
    if (!amount) {
        qCWarning(lcApp) << "collection form: the fee row's payable amount is not a whole number";
        ui::successToast(self, tx("sww"), ui::AppColor::error);
        co_return std::nullopt;
    }
    const std::optional<QString> way = co_await showOnlinePayAtCounter(self);
    if (!way || !self)
        co_return std::nullopt;
    if (*way == u"Offline")
        co_return Submitted{co_await service->applyCollectionForm(sId, appId, sections, feeRows.first()), false};
    const std::optional<NewCharges> charges = co_await showFormCollectipPayment(self, insId, *amount);
    if (!charges || !self)
        co_return std::nullopt;
    co_return Submitted{co_await service->applyStudentCollectionForm(insId, appId, sections, feeRows.first(), charges),
                        true};
}

void PreviewStudentCollectionFormPage::settle(const std::optional<Submitted>& result)
{
    if (!result)
        return;
    const Answered& answer = result->answer;
    if (!answer.success) {
        ui::successToast(this, u"Report this Error"_s, ui::AppColor::error, answer.message);
        return;
    }
    if (result->online) {
        // A payment request that succeeded without a gateway page is no payment.
        if (answer.message.trimmed().isEmpty()) {
            ui::successToast(this, u"Report this Error"_s, ui::AppColor::error, u"No payment page came back."_s);
            return;
        }
        // The dialog refuses an address that is not https with its own red toast.
        showPaymentWebViewDialog(this, answer.message, 1200);
        if (QUrl(answer.message).scheme() == u"https")
            ui::successToast(this, answer.message, ui::AppColor::success);
        return;
    }
    scope().invalidate(getAllCollectionFormsForStudentProvider);
    ui::successToast(this, u"Success"_s, ui::AppColor::success);
    // The preview, then the fill page, back to the list.
    QPointer<Router> r(&router());
    r->pop();
    if (r && r->canPop())
        r->pop();
}

}  // namespace vantel

VANTEL_REGISTER(collection_preview_page)
{
    vantel::registerPage<vantel::PreviewStudentCollectionFormPage>("PreviewStudentCollectionFormPage");
}
