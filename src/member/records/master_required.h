#pragma once

// Keys that never travel as JSON: the key of the paged list families of many
// modules, a selection of units or departments, and the key of the staff
// schedule family.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace vantel {

namespace member_keys {
// One part of a key text: its length and its UTF-8 bytes, so that ("a|b", "c")
// and ("a", "b|c") never meet; none is "~", which no length-prefixed part
// starts with, so none and the empty text stay apart.
inline void appendPart(std::string& out, const QString& part)
{
    const std::string utf8 = part.toStdString();
    out += std::to_string(utf8.size());
    out += ':';
    out += utf8;
}
inline void appendPart(std::string& out, const std::optional<QString>& part)
{
    if (part)
        appendPart(out, *part);
    else
        out += '~';
}
inline QString textOf(const std::optional<QString>& part) { return part ? *part : QStringLiteral("null"); }
}  // namespace member_keys

// Key of the list provider families: the list's owner id, its search text and
// its flow. Fields a page does not set stay none, which differs from the empty
// text; two keys are equal when all four fields are.
struct MasterRequired {
    QString id;
    std::optional<QString> search;
    std::optional<QString> flow;
    std::optional<QString> insId;

    friend bool operator==(const MasterRequired&, const MasterRequired&) = default;

    // One text per key, for the provider container.
    std::string cacheKey() const
    {
        std::string out;
        member_keys::appendPart(out, id);
        member_keys::appendPart(out, search);
        member_keys::appendPart(out, flow);
        member_keys::appendPart(out, insId);
        return out;
    }

    QString toString() const
    {
        return QStringLiteral("MasterRequired(id: ") + id + QStringLiteral(", search: ") + member_keys::textOf(search)
            + QStringLiteral(", flow: ") + member_keys::textOf(flow) + QStringLiteral(", insId: ")
            + member_keys::textOf(insId) + u')';
    }
};

// A selection of units or departments (for example what a bank account
// applies to). Equal when the ids are equal in the same order.
struct RequiredList {
    QString id;
    QStringList dId;
    QString selection;

    friend bool operator==(const RequiredList&, const RequiredList&) = default;

    std::string cacheKey() const
    {
        std::string out;
        member_keys::appendPart(out, id);
        out += std::to_string(dId.size());
        out += '[';
        for (const QString& d : dId)
            member_keys::appendPart(out, d);
        out += ']';
        member_keys::appendPart(out, selection);
        return out;
    }

    QString toString() const
    {
        return QStringLiteral("RequiredList(id: ") + id + QStringLiteral(", dId: [") + dId.join(QStringLiteral(", "))
            + QStringLiteral("], selection: ") + selection + u')';
    }
};

// Key of the staff schedule family: whose schedule, the day selector and the
// date as the page formats it.
struct ReqTimeTable {
    QString cId;
    QString day;
    QString date;

    friend bool operator==(const ReqTimeTable&, const ReqTimeTable&) = default;

    std::string cacheKey() const
    {
        std::string out;
        member_keys::appendPart(out, cId);
        member_keys::appendPart(out, day);
        member_keys::appendPart(out, date);
        return out;
    }

    QString toString() const
    {
        return QStringLiteral("ReqTimeTable(cId: ") + cId + QStringLiteral(", day: ") + day + QStringLiteral(", date: ")
            + date + u')';
    }
};

}  // namespace vantel
