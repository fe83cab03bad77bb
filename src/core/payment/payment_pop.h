#pragma once

// The two gateway dialogs. Each shows the gateway's page in a web view made
// when the dialog opens: scripts on, a private profile that keeps nothing on
// disk, no file access, no pop-up windows, no downloads, certificate errors
// refused, and navigation only to https pages. Closing a dialog refreshes the
// payment lists (five for the checkout dialog, seven for the redirect one).

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace vantel {

// The checkout page of the gateway; completes when the dialog closes. An
// address that is not https shows the red "sww" toast and opens nothing.
QCoro::Task<> paytmPaymentPop(QWidget* context, QString orderId, QString amount, QString txnToken, QString mid);
// The other gateway's redirect page, with a share button that opens it in
// the browser and "Done"; completes when the dialog closes.
QCoro::Task<> phonePePaymentPop(QWidget* context, QString redirectUrl);

// The web view of a payment page (a hardened QWebEngineView).
QWidget* createPaymentWebView(const QUrl& url, double width);
// Tests: views made by `factory` instead of the web engine (nothing: the engine),
// also for createPaymentWebView.
void setPaymentViewFactoryForTests(std::function<QWidget*(const QUrl&)> factory);

}  // namespace vantel
