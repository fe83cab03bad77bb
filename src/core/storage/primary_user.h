#pragma once

#include "core/records/record.h"

#include <QString>

#include <optional>

namespace vantel {

// Text that must not show up in logs: a record's text form prints it masked.
// Converts to and from QString, so records holding it read like plain text.
struct SecretText {
    QString value;

    SecretText() = default;
    SecretText(QString v) : value(std::move(v)) {}  // implicit on purpose
    operator const QString&() const { return value; }
    bool isEmpty() const { return value.isEmpty(); }
    friend bool operator==(const SecretText&, const SecretText&) = default;
};

template <>
struct JsonCodec<SecretText> {
    static void read(const boost::json::value& v, SecretText& out) { JsonCodec<QString>::read(v, out.value); }
    static boost::json::value write(const SecretText& s) { return JsonCodec<QString>::write(s.value); }
    static void appendText(QString& out, const SecretText& s) { out += s.value.isEmpty() ? u"" : u"<hidden>"; }
};

// One account that has signed in on this machine. Its session id is kept in the
// OS keychain; the accounts database holds the other members.
struct PrimaryUser {
    VANTEL_RECORD(PrimaryUser,
        (QString, userId, "userId", required)       // also the record key
        (SecretText, sessionId, "sessionId", required)
        (QString, name, "name", required)
        (QString, userName, "userName", required)
        (QString, typeLogin, "typeLogin", required)  // "User", "Admin", "Ins", "Events", "Society", "Event User"
        (std::optional<QString>, userPhoto, "userPhoto"));
};

}  // namespace vantel
