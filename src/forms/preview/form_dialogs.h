#pragma once

// The undertaking dialog (a formatted delta document or plain text, read
// only) and the payment dialog of the form pages.

#include <QCoroTask>
#include <QString>

#include <memory>

class QTextDocument;
class QWidget;

namespace vantel {

// The undertaking text as a document: a text holding "insert" is read as a
// JSON list of delta operations (text inserts with their character and line
// attributes); anything else, a malformed delta included, is one plain
// paragraph of the text.
std::unique_ptr<QTextDocument> undertakingDocument(const QString& content);
// Whether `content` was shown formatted (tests).
bool isDeltaDocument(const QString& content);

// Opens the undertaking dialog; completes when it is closed.
QCoro::Task<> showFormUndertakingPop(QWidget* context, QString title, QString content);

// Opens the gateway page of `address` (https only; anything else shows the
// red toast "Invalid payment link") in a web view `width` units wide; does
// not wait for the dialog. Its close icon closes the dialog and the two
// pages under it, never the router's last page.
void showPaymentWebViewDialog(QWidget* context, const QString& address, double width);

}  // namespace vantel
