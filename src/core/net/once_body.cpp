#include "core/net/once_body.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace vantel {

OnceBody::OnceBody(std::vector<Segment> segments, qint64 length, QObject* parent)
    : QIODevice(parent), m_segments(std::move(segments)), m_length(length)
{
    open(QIODevice::ReadOnly);
}

OnceBody* OnceBody::bytes(QByteArray data, QObject* parent)
{
    const qint64 length = data.size();
    return new OnceBody({std::move(data)}, length, parent);
}

bool OnceBody::seek(qint64 pos) { return pos == QIODevice::pos() && QIODevice::seek(pos); }

qint64 OnceBody::readData(char* data, qint64 max)
{
    qint64 done = 0;
    while (done < max && m_current < m_segments.size()) {
        if (const auto* text = std::get_if<QByteArray>(&m_segments[m_current])) {
            const qint64 n = std::min<qint64>(max - done, text->size() - m_offset);
            memcpy(data + done, text->constData() + m_offset, size_t(n));
            done += n;
            m_offset += n;
            if (m_offset == text->size()) {
                ++m_current;
                m_offset = 0;
            }
            continue;
        }
        if (!m_file) {
            m_file = std::make_unique<QFile>(std::get<QString>(m_segments[m_current]));
            if (!m_file->open(QIODevice::ReadOnly)) {
                setErrorString(m_file->errorString());
                return -1;
            }
        }
        const qint64 n = m_file->read(data + done, max - done);
        if (n < 0) {
            setErrorString(m_file->errorString());
            return -1;
        }
        if (n == 0) {
            m_file.reset();
            ++m_current;
            continue;
        }
        done += n;
    }
    // A file that grew since its size was taken must not overrun the
    // announced length; one that shrank ends the body early, which fails the
    // request rather than sending something else.
    done = std::min(done, m_length - m_read);
    m_read += done;
    return done;
}

OnceBody::Multipart OnceBody::multipart(const MultipartBody& form, QString* error, QObject* parent)
{
    const QByteArray boundary = "vantel-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36)
        + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    // Quotes and line breaks would end the header value early.
    auto quoted = [](QString s) {
        s.remove(u'\r');
        s.remove(u'\n');
        s.replace(u'"', QStringLiteral("%22"));
        return '"' + s.toUtf8() + '"';
    };
    std::vector<Segment> segments;
    qint64 length = 0;
    auto text = [&](QByteArray t) {
        length += t.size();
        segments.emplace_back(std::move(t));
    };
    for (const MultipartPart& p : form.parts) {
        QByteArray head = "--" + boundary + "\r\nContent-Disposition: form-data; name=" + quoted(p.name);
        if (!p.fileName.isEmpty())
            head += "; filename=" + quoted(p.fileName);
        head += "\r\n";
        if (!p.contentType.isEmpty())
            head += "Content-Type: " + p.contentType.toUtf8().replace('\r', "").replace('\n', "") + "\r\n";
        head += "\r\n";
        text(std::move(head));
        if (!p.filePath.isEmpty()) {
            QFileInfo info(p.filePath);
            QFile probe(p.filePath);
            if (!info.isFile() || !probe.open(QIODevice::ReadOnly)) {
                *error = QStringLiteral("Cannot read the file to upload: ") + probe.errorString();
                return {};
            }
            length += info.size();
            segments.emplace_back(p.filePath);
        } else {
            text(p.bytes);
        }
        text("\r\n");
    }
    text("--" + boundary + "--\r\n");
    return {new OnceBody(std::move(segments), length, parent), "multipart/form-data; boundary=" + boundary};
}

}  // namespace vantel
