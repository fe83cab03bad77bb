#pragma once

// One line of text for any failure that reaches the screen, above all a
// failed call of the HTTP clients, e.g.
//   [404] The requested resource was not found: library/books/12
//   [Network] No internet connection at library/books. Please check your network.
// Never fails; never empty.

#include "core/net/http_types.h"

#include <QString>

#include <exception>

namespace vantel {

QString getErrorMessage(const RequestFailure& failure);
QString getErrorMessage(std::exception_ptr failure);  // null gives the unknown-error text
QString getErrorMessage(const QString& text);
QString getErrorMessage(std::nullptr_t);

// Makes asynchronous provider values describe their failures with
// getErrorMessage. Done at load time as well; calling it again is harmless.
void installFailureTexts();

}  // namespace vantel
