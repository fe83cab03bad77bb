#pragma once

// The small parts of HTTP/1.1 that the stand-in service reads: the request head,
// percent-encoding, form queries and multipart bodies.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringView>

#include "support/standin/standin_service.h"

namespace vantel::test::http {

struct RequestHead {
    QByteArray method;
    QByteArray target;
    QByteArray version;  // "HTTP/1.1"
    QMap<QByteArray, QByteArray> headers;  // names lower-cased
};

// Parses the text before the blank line. False on a malformed request line or
// header line.
bool parseHead(const QByteArray& head, RequestHead& out);

// Percent-decodes UTF-8 text; with plusIsSpace a bare '+' becomes a space.
QString decode(const QByteArray& raw, bool plusIsSpace);

QList<QPair<QString, QString>> parseQuery(const QByteArray& rawQuery);

// Value of a parameter of a header such as Content-Type or Content-Disposition,
// quotes removed; null when absent.
QByteArray headerParameter(const QByteArray& headerValue, const QByteArray& name);

// Splits a multipart/form-data body; false when the boundary is missing or the
// body is cut short.
bool parseMultipart(const QByteArray& contentType, const QByteArray& body, QList<FormPart>& parts);

// '*' matches any run of characters, '/' included.
bool globMatch(QStringView pattern, QStringView text);

QByteArray reasonPhrase(int status);

}  // namespace vantel::test::http
