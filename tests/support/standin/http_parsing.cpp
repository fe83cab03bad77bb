#include "support/standin/http_parsing.h"

namespace vantel::test::http {

bool parseHead(const QByteArray& head, RequestHead& out)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (lines.isEmpty())
        return false;

    const QList<QByteArray> requestLine = lines.first().split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || requestLine[1].isEmpty()
        || !requestLine[2].startsWith("HTTP/1."))
        return false;
    out.method = requestLine[0];
    out.target = requestLine[1];
    out.version = requestLine[2];

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return false;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name.isEmpty() || name.contains(' '))
            return false;
        auto it = out.headers.find(name);
        if (it == out.headers.end())
            out.headers.insert(name, value);
        else
            *it += ", " + value;
    }
    return true;
}

QString decode(const QByteArray& raw, bool plusIsSpace)
{
    QByteArray bytes = raw;
    if (plusIsSpace)
        bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

QList<QPair<QString, QString>> parseQuery(const QByteArray& rawQuery)
{
    QList<QPair<QString, QString>> items;
    for (const QByteArray& pair : rawQuery.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            items.append({decode(pair, true), QString()});
        else
            items.append({decode(pair.left(eq), true), decode(pair.mid(eq + 1), true)});
    }
    return items;
}

QByteArray headerParameter(const QByteArray& headerValue, const QByteArray& name)
{
    // Tokenise "type; a=b; c=\"d; e\"" by hand: a quoted value may hold ';'.
    const QByteArray wanted = name.toLower();
    qsizetype i = headerValue.indexOf(';');
    while (i >= 0 && i < headerValue.size()) {
        ++i;  // past ';'
        while (i < headerValue.size() && headerValue[i] == ' ')
            ++i;
        const qsizetype eq = headerValue.indexOf('=', i);
        if (eq < 0)
            return {};
        const QByteArray key = headerValue.mid(i, eq - i).trimmed().toLower();
        QByteArray value;
        i = eq + 1;
        if (i < headerValue.size() && headerValue[i] == '"') {
            ++i;
            while (i < headerValue.size() && headerValue[i] != '"') {
                if (headerValue[i] == '\\' && i + 1 < headerValue.size())
                    ++i;
                value += headerValue[i++];
            }
            i = headerValue.indexOf(';', i);
        } else {
            const qsizetype end = headerValue.indexOf(';', i);
            value = headerValue.mid(i, end < 0 ? -1 : end - i).trimmed();
            i = end;
        }
        if (key == wanted)
            return value.isNull() ? QByteArray("") : value;
    }
    return {};
}

bool parseMultipart(const QByteArray& contentType, const QByteArray& body, QList<FormPart>& parts)
{
    const QByteArray boundary = headerParameter(contentType, "boundary");
    if (boundary.isEmpty())
        return false;
    const QByteArray delimiter = "--" + boundary;
    const QByteArray nextDelimiter = "\r\n" + delimiter;

    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return false;
    pos += delimiter.size();
    for (;;) {
        if (body.mid(pos, 2) == "--")
            return true;  // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return false;
        pos += 2;

        FormPart part;
        qsizetype contentStart;
        if (body.mid(pos, 2) == "\r\n") {
            contentStart = pos + 2;
        } else {
            const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
            if (headEnd < 0)
                return false;
            RequestHead head;
            // Reuse the header parser behind a dummy request line.
            if (!parseHead("X / HTTP/1.1\r\n" + body.mid(pos, headEnd - pos), head))
                return false;
            const QByteArray disposition = head.headers.value("content-disposition");
            part.name = QString::fromUtf8(headerParameter(disposition, "name"));
            part.filename = QString::fromUtf8(headerParameter(disposition, "filename"));
            part.contentType = head.headers.value("content-type");
            contentStart = headEnd + 4;
        }
        const qsizetype contentEnd = body.indexOf(nextDelimiter, contentStart);
        if (contentEnd < 0)
            return false;
        part.content = body.mid(contentStart, contentEnd - contentStart);
        parts.append(part);
        pos = contentEnd + nextDelimiter.size();
    }
}

bool globMatch(QStringView pattern, QStringView text)
{
    qsizetype p = 0, t = 0, star = -1, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

}  // namespace vantel::test::http
