#include "forms/pages/collection/form_collection_payment.h"

#include "core/format/number_format.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/log/log.h"
#include "core/payment/paytm_v3_config.h"
#include "core/routing/router.h"
#include "core/ui/render/async_view.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/shimmer.h"
#include "core/ui/widgets/shimmer_parts.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <any>

namespace vantel {

using namespace Qt::StringLiterals;

namespace {

int w(double units) { return int(ScreenAdapter::w(units)); }
int h(double units) { return int(ScreenAdapter::h(units)); }

// The widest a dialog panel gets for content `units` wide (the panel pads it).
double panelWidth(double units) { return ScreenAdapter::w(units) + 2 * (ScreenAdapter::w(18) + 8) + 2; }

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// The bordered box of the charges: surface-container fill, outline-variant
// border, the theme's radius.
class ChargesBox : public QWidget {
public:
    ChargesBox() { setAttribute(Qt::WA_StyledBackground, false); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        ui::BoxDecoration d;
        d.fill = ui::scheme().surfaceContainer;
        d.border = ui::scheme().outlineVariantOr();
        d.borderWidth = 1;
        d.radius = ui::StaticAppSize::defaultRadius();
        ui::paintDecoration(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), d);
    }
};

QToolButton* closeIcon(std::function<void()> onClose)
{
    auto* close = new QToolButton;
    close->setObjectName(u"closeButton"_s);
    close->setIcon(ui::hugeQIcon(ui::IconName::close, ui::scheme().error, 22));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setToolTip(tx("close"));
    QObject::connect(close, &QToolButton::clicked, close, std::move(onClose));
    return close;
}

QWidget* noInstitute()
{
    auto* box = new QWidget;
    box->setFixedHeight(h(300));
    auto* col = new QVBoxLayout(box);
    auto* text = new ui::StyledLabel(u"Institute Id Not Found"_s, ui::TextStyle::bodyMedium);
    text->setObjectName(u"noInstitute"_s);
    text->setAlignment(Qt::AlignCenter);
    col->addWidget(text);
    return box;
}

QWidget* chargesContent(const std::optional<NewCharges>& charges, qint64 payableAmount, QPointer<ui::Modal> modal)
{
    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(h(10));
    col->addWidget(divider());
    if (!charges) {
        auto* none = new ui::StyledLabel(u"No charges data found for this institute."_s, ui::TextStyle::bodyMedium,
                                         ui::role::error());
        none->setObjectName(u"noCharges"_s);
        none->setSizeOverride(12);
        none->setWordWrap(true);
        col->addWidget(none);
        return content;
    }
    auto* box = new ChargesBox;
    box->setObjectName(u"chargesBox"_s);
    auto* inner = new QVBoxLayout(box);
    inner->setContentsMargins(w(12), h(12), w(12), h(12));
    inner->setSpacing(h(8));
    const QString fee = tx("rs") + u": "_s + formNumberText(formPlatformFee(*charges, payableAmount));
    QWidget* feeLine = ui::HorizontalText(tx("platform_fees"), fee);
    feeLine->setObjectName(u"platformFee"_s);
    inner->addWidget(feeLine);
    auto* about = new ui::StyledLabel(
        u"Convenience, payment gateway charges, platform fees are added to basic fee amount. You will be able to "
        u"see total payment amount on payment mode selection. (Initial Amount is calculated for UPI Mode)"_s,
        ui::TextStyle::bodyMedium, ui::role::onSurfaceVariant());
    about->setWordWrap(true);
    inner->addWidget(about);
    auto* note = new ui::StyledLabel(u"\n(Note: Transactional, Platform Charges won\u2019t reflect on fee receipt)"_s,
                                     ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
    note->setWordWrap(true);
    inner->addWidget(note);
    // The dialog is a fixed 400 wide: give the wrapped texts the height of
    // their lines at that width (the async view does not pass it on).
    for (QLabel* text : {static_cast<QLabel*>(about), static_cast<QLabel*>(note)})
        text->setMinimumHeight(text->heightForWidth(w(400) - w(24)));
    // Always ticked: the terms are accepted by paying.
    auto* agree = new QCheckBox(u"agree to above terms and conditions"_s);
    agree->setObjectName(u"agreeTerms"_s);
    agree->setChecked(true);
    agree->setAttribute(Qt::WA_TransparentForMouseEvents);
    agree->setFocusPolicy(Qt::NoFocus);
    QObject::connect(agree, &QCheckBox::toggled, agree, [agree] { agree->setChecked(true); });
    inner->addWidget(agree);
    col->addWidget(box);
    auto* pay = new ui::ElevatedBigButton(tx("make_payment"), [modal, record = *charges] {
        if (modal)
            modal->close(std::any(record));
    });
    pay->setObjectName(u"makePayment"_s);
    pay->setColors(ui::scheme().primary, ui::scheme().onPrimary);
    pay->setFixedHeightUnits(44);
    col->addWidget(pay);
    return content;
}

QCoro::Task<std::optional<NewCharges>> openChargesDialog(QPointer<QWidget> context, QPointer<state::Scope> scope,
                                                         QString instituteId, qint64 payableAmount)
{
    co_return co_await ui::showModal<NewCharges>(context, [scope, instituteId, payableAmount](ui::Modal* m) -> QWidget* {
        QPointer<ui::Modal> modal(m);
        auto* body = new QWidget;
        body->setObjectName(u"formCollectionCharges"_s);
        auto* col = new QVBoxLayout(body);
        col->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        auto* title = new ui::StyledLabel(u"Transaction Charges Instructions:-"_s, ui::TextStyle::headlineLarge);
        title->setWordWrap(true);
        head->addWidget(title, 1);
        head->addWidget(closeIcon([modal] {
            if (modal)
                modal->dismiss();
        }));
        col->addLayout(head);
        if (instituteId.isEmpty() || !scope) {
            col->addWidget(noInstitute());
            return ui::dialogPanel(body, panelWidth(400));
        }
        ui::AsyncViewOptions options;
        options.loadingWidget = [] { return FeesPayChargesShimmer(); };
        auto* view = new ui::AsyncView<std::optional<NewCharges>>(
            *scope, getInsChargesProvider(instituteId),
            [payableAmount, modal](const std::optional<NewCharges>& charges) {
                return chargesContent(charges, payableAmount, modal);
            },
            std::move(options));
        view->setObjectName(u"chargesView"_s);
        view->setFixedWidth(w(400));
        col->addWidget(view);
        return ui::dialogPanel(body, panelWidth(400));
    });
}

}  // namespace

double formPlatformFee(const NewCharges& charges, qint64 payableAmount)
{
    // Multiply first: 3 × 999 ÷ 100 is exactly 29.97, 0.03 × 999 is not.
    return double(charges.platformCharges.percentage) * double(payableAmount) / 100.0;
}

QCoro::Task<std::optional<NewCharges>> showFormCollectipPayment(QWidget* context, QString instituteId,
                                                                qint64 payableAmount)
{
    Router* router = context ? Router::of(context) : nullptr;
    QPointer<state::Scope> scope = router ? router->scope() : nullptr;
    if (!instituteId.isEmpty() && !scope)
        qCWarning(lcApp) << "charges dialog opened outside a router's scope";
    return openChargesDialog(QPointer<QWidget>(context), scope, std::move(instituteId), payableAmount);
}

QWidget* FeesPayChargesShimmer()
{
    using namespace ui;
    using namespace ui::shimmer;
    auto* w = new QWidget;
    auto* c = column(w, g3());
    c->addWidget(ShimmerDivider());
    auto* card = new ShimmerCard(cardRadius());
    auto* inner = column(card, g2());
    inner->setContentsMargins(pad(g3(), g3()));
    auto* titles = new QWidget;
    auto* titleRow = row(titles, g3());
    titleRow->addWidget(ShimmerLine(120, 12));
    titleRow->addWidget(ShimmerLine(72, 12));
    titleRow->addStretch(1);
    inner->addWidget(titles);
    for (const double width : {-1.0, -1.0, 300.0, -1.0, 260.0}) {
        if (width < 0)
            inner->addWidget(ShimmerLine(std::nullopt, 10));
        else
            addLeft(inner, ShimmerLine(width, 10));
    }
    auto* avatar = new QWidget;
    auto* avatarRow = row(avatar, g3());
    avatarRow->addWidget(ShimmerCircle(20));
    avatarRow->addWidget(ShimmerLine(180, 10));
    avatarRow->addStretch(1);
    inner->addWidget(avatar);
    c->addWidget(card);
    c->addWidget(ShimmerButtonSlot(std::nullopt, 48));
    return new ShimmerHost(w, u"Loading payment charges"_s);
}

QCoro::Task<std::optional<QString>> showOnlinePayAtCounter(QWidget* context)
{
    return ui::showModal<QString>(context, [](ui::Modal* m) -> QWidget* {
        QPointer<ui::Modal> modal(m);
        auto* body = new QWidget;
        body->setObjectName(u"payAtCounter"_s);
        auto* col = new QVBoxLayout(body);
        col->addWidget(ui::AleartTitle(u"choose_payment_method"_s, {}, [modal] {
            if (modal)
                modal->dismiss();
        }));
        col->addWidget(divider());
        const auto tile = [modal](const char* name, ui::IconName icon, const QString& text, const QString& choice) {
            auto* inside = new QWidget;
            auto* row = new QHBoxLayout(inside);
            row->setContentsMargins(w(12), h(12), w(12), h(12));
            auto* mark = new QLabel;
            mark->setPixmap(ui::hugeIcon(icon, ui::scheme().primary, w(22)));
            row->addWidget(mark);
            row->addWidget(new ui::StyledLabel(text, ui::TextStyle::headlineMediumOne), 1);
            auto* t = new ui::CommentHoverTile(inside, [modal, choice] {
                if (modal)
                    modal->close(std::any(choice));
            });
            t->setObjectName(QLatin1String(name));
            t->setCursor(Qt::PointingHandCursor);
            return t;
        };
        col->addWidget(tile("payOnline", ui::IconName::taskDone, u"Pay Online"_s, u"Online"_s));
        col->addWidget(tile("payAtCounter", ui::IconName::report, u"Pay at Cash Counter"_s, u"Offline"_s));
        auto* panel = ui::dialogPanel(body, panelWidth(500));
        panel->setMinimumWidth(int(panelWidth(500)));
        return panel;
    });
}

}  // namespace vantel
