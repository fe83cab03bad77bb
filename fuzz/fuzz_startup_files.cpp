// The files read at start-up, from damaged or hostile bytes: the preferences
// file, an account row of the accounts database and an input-history row
// (database rows are text, so they pass through QString as SQLite hands them
// over). Accounts and histories are also written back the way the services
// write them and read again: what was read must survive.

#include "core/json/json.h"
#include "core/storage/stored_values.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace vantel;

[[noreturn]] void mismatch(const char* what)
{
    std::fprintf(stderr, "start-up files: %s\n", what);
    std::abort();
}

boost::json::value throughText(const boost::json::value& v)
{
    boost::json::value out;
    if (!json::tryParse(QString::fromStdString(json::serialize(v)).toUtf8().toStdString(), out))
        mismatch("a written row is not JSON");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    if (const auto values = preferencesFromBytes(bytes)) {
        if (throughText(*values) != boost::json::value(*values))
            mismatch("the preferences do not survive being written");
    }

    boost::json::value row;
    if (!json::tryParse(json::view(QString::fromUtf8(bytes).toUtf8()), row))
        return 0;

    try {
        const PrimaryUser user = storedAccountFromJson(row);
        // As saveUserToLocal stores it: every member but the session id.
        boost::json::value stored = toJson(user);
        stored.as_object().erase("sessionId");
        if (!(storedAccountFromJson(throughText(stored)) == user))
            mismatch("a stored account reads back differently");
    } catch (const RecordError&) {
    }

    const QStringList history = inputHistoryFromJson(row);
    boost::json::array written;
    for (const QString& e : history)
        written.emplace_back(json::fromQString(e));
    if (inputHistoryFromJson(throughText(written)) != history)
        mismatch("an input history reads back differently");
    return 0;
}
