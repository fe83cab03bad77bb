#include "core/payment/payment_pop.h"

#include "core/async/latch.h"
#include "core/env/app_env.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/payment/paytm_v3_config.h"
#include "core/routing/router.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"

#include "payment_config.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace vantel {

namespace {

std::function<QWidget*(const QUrl&)>& factorySlot()
{
    static std::function<QWidget*(const QUrl&)> f;
    return f;
}

// Only https pages; no windows of its own.
class PaymentPage : public QWebEnginePage {
public:
    explicit PaymentPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
    {
        connect(this, &QWebEnginePage::certificateError, this, [](const QWebEngineCertificateError& e) {
            QWebEngineCertificateError refused = e;
            refused.rejectCertificate();
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        return url.scheme() == u"https" || url == QUrl(QStringLiteral("about:blank"));
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

QToolButton* iconButton(ui::IconName icon, QColor color, const QString& tip, std::function<void()> onTap)
{
    auto* b = new QToolButton;
    b->setIcon(ui::hugeQIcon(icon, color, 22));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(tip);
    QObject::connect(b, &QToolButton::clicked, b, std::move(onTap));
    return b;
}

state::Scope* scopeOf(QWidget* w)
{
    if (Router* r = Router::of(w))
        return r->scope();
    if (auto* m = ui::Modal::of(w); m && m->router())
        return m->router()->scope();
    return nullptr;
}

// Opens the dialog, waits until it is closed, then refreshes the lists.
QCoro::Task<> runPaymentDialog(QWidget* context, QUrl url, double width, bool phonePe)
{
    QPointer<QWidget> ctx(context);
    QPointer<state::Scope> scope(scopeOf(context));
    co_await ui::showModalAny(
        context,
        [url, width, phonePe](ui::Modal* modal) -> QWidget* {
            QPointer<ui::Modal> m(modal);
            auto* body = new QWidget;
            body->setObjectName(phonePe ? QStringLiteral("phonePePaymentPop") : QStringLiteral("paytmPaymentPop"));
            auto* l = new QVBoxLayout(body);
            l->setContentsMargins(0, 0, 0, 0);
            auto* head = new QHBoxLayout;
            head->setContentsMargins(12, 8, 8, 8);
            head->addWidget(new ui::StyledLabel(QStringLiteral("Payment Gateway"), ui::TextStyle::headlineLarge), 1);
            auto close = [m] {
                if (m)
                    m->dismiss();
            };
            if (phonePe) {
                auto* share = iconButton(ui::IconName::download, ui::scheme().onSurfaceVariantOr(), QStringLiteral("Open in browser"),
                                         [url] { ui::MyUtils::openLink(url.toString()); });
                share->setObjectName(QStringLiteral("shareButton"));
                head->addWidget(share);
                head->addSpacing(int(ScreenAdapter::w(10)));
                auto* done = new QToolButton;
                done->setObjectName(QStringLiteral("doneButton"));
                done->setText(QStringLiteral("Done"));
                done->setAutoRaise(true);
                done->setCursor(Qt::PointingHandCursor);
                QFont f = ui::textFont(ui::TextStyle::headlineMediumTwo);
                done->setFont(f);
                done->setStyleSheet(QStringLiteral("color: #4CAF50;"));
                QObject::connect(done, &QToolButton::clicked, done, close);
                head->addWidget(done);
                head->addSpacing(int(ScreenAdapter::w(10)));
            }
            auto* closeButton = iconButton(ui::IconName::close, QColor(0xFFF44336), tx("close"), close);
            closeButton->setObjectName(QStringLiteral("closeButton"));
            head->addWidget(closeButton);
            l->addLayout(head);
            QWidget* view = factorySlot() ? factorySlot()(url) : createPaymentWebView(url, width);
            view->setObjectName(QStringLiteral("paymentView"));
            l->addWidget(view, 1);
            auto* panel = new QWidget;
            panel->setObjectName(QStringLiteral("paymentPanel"));
            panel->setAutoFillBackground(true);
            auto* pl = new QVBoxLayout(panel);
            pl->setContentsMargins(0, 0, 0, 0);
            pl->addWidget(body);
            QWidget* window = m ? m->parentWidget() : nullptr;
            const int w = int(ScreenAdapter::w(width));
            const int h = window ? int(window->height() * 0.9) : 700;
            panel->setFixedSize(window ? std::min(w, window->width() - 24) : w, h);
            return panel;
        },
        // A click beside the page must not throw a half-finished payment away.
        ui::ModalOptions{false});
    if (scope)
        refreshPaymentLists(*scope, phonePe);
}

}  // namespace

void setPaymentViewFactoryForTests(std::function<QWidget*(const QUrl&)> factory) { factorySlot() = std::move(factory); }

QWidget* createPaymentWebView(const QUrl& url, double width)
{
    if (factorySlot())
        return factorySlot()(url);
    auto* view = new QWebEngineView;
    // No storage name: off the record, nothing written to disk.
    auto* profile = new QWebEngineProfile(view);
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, view, [](QWebEngineDownloadRequest* d) { d->cancel(); });
    auto* s = profile->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, true);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    view->setPage(new PaymentPage(profile, view));
    view->setMinimumWidth(std::min(int(ScreenAdapter::w(width)), 320));
    view->load(url);
    return view;
}

QCoro::Task<> paytmPaymentPop(QWidget* context, QString orderId, QString amount, QString txnToken, QString mid)
{
    QPointer<QWidget> ctx(context);
    QUrl url;
    try {
        url = paytmCheckoutUrl(QStringLiteral(VANTEL_CFG_PAYMENT_CHECKOUT_URL), AppEnv::instance().paytmHost, mid, orderId,
                               txnToken, amount);
    } catch (const PaymentError&) {
        if (ctx)
            ui::successToast(ctx, tx("sww"), ui::AppColor::error);
        co_return;
    }
    if (ctx)
        co_await runPaymentDialog(ctx, url, 500, false);
}

QCoro::Task<> phonePePaymentPop(QWidget* context, QString redirectUrl)
{
    QPointer<QWidget> ctx(context);
    const QUrl url(redirectUrl.trimmed(), QUrl::StrictMode);
    if (!isHttpsUrl(url)) {
        if (ctx)
            ui::successToast(ctx, tx("sww"), ui::AppColor::error);
        co_return;
    }
    if (ctx)
        co_await runPaymentDialog(ctx, url, 1200, true);
}

}  // namespace vantel
