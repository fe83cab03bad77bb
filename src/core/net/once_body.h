#pragma once

#include "core/net/http_types.h"

#include <QFile>
#include <QIODevice>

#include <memory>
#include <variant>
#include <vector>

namespace vantel {

// A request body that Qt's HTTP layer can read only once. When a connection
// closes before the first answer byte, Qt sends the request again on its own,
// whatever its method; with a body it cannot rewind that resend fails instead
// (ContentReSendError), so a change reaches the service at most once and the
// client's own retry rule alone decides about reads. Every request carries one,
// empty when there is no body. It is a random-access device of known size
// (Qt neither buffers it nor waits for more) that refuses to move backwards.
class OnceBody : public QIODevice {
public:
    // Text, or a file read when its turn comes.
    using Segment = std::variant<QByteArray, QString>;

    explicit OnceBody(std::vector<Segment> segments, qint64 length, QObject* parent = nullptr);
    static OnceBody* bytes(QByteArray data, QObject* parent = nullptr);

    // multipart/form-data: the body and the Content-Type value with its
    // boundary. Fails (nullptr and `error`) when a file cannot be read.
    struct Multipart {
        OnceBody* body = nullptr;
        QByteArray contentType;
    };
    static Multipart multipart(const MultipartBody& form, QString* error, QObject* parent = nullptr);

    qint64 length() const { return m_length; }

    qint64 size() const override { return m_length; }
    bool reset() override { return false; }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 max) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::vector<Segment> m_segments;
    size_t m_current = 0;
    qint64 m_offset = 0;  // within the current text segment
    std::unique_ptr<QFile> m_file;
    qint64 m_length = 0;
    qint64 m_read = 0;
};

}  // namespace vantel
