#include "member/service/member_lookups.h"

#include <QRegularExpression>

namespace vantel::search_rules {

SearchableList<Depart>::Rule department()
{
    return {[](const Depart& d) { return (d.dName + d.dTitle).trimmed().toLower(); },
            [](const QString& text) {
                const QString piece = text.trimmed().toLower();
                return piece.isEmpty() ? QStringList() : QStringList{piece};
            }};
}

SearchableList<MasterClassMaster>::Rule classMaster()
{
    return {[](const MasterClassMaster& c) { return c.className.toLower(); },
            [](const QString& text) { return text.isEmpty() ? QStringList() : QStringList{text.toLower()}; }};
}

SearchableList<MasterStudent>::Rule student()
{
    return {[](const MasterStudent& s) {
                QStringList parts;
                for (const QString* p : {&s.studentFirstName, &s.studentMiddleName, &s.studentLastName, &s.studentGrno})
                    if (!p->isEmpty())
                        parts.append(*p);
                return parts.join(u' ').toLower();
            },
            [](const QString& text) {
                static const QRegularExpression blanks(QStringLiteral("\\s+"));
                return text.trimmed().toLower().split(blanks, Qt::SkipEmptyParts);
            }};
}

}  // namespace vantel::search_rules
