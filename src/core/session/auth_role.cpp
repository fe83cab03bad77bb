#include "core/session/auth_role.h"

namespace vantel {

QString rootPathOf(AuthRole role)
{
    switch (role) {
    case AuthRole::unauthenticated: return QStringLiteral("/login");
    case AuthRole::user: return QStringLiteral("/dashboard");
    case AuthRole::institute: return QStringLiteral("/junction");
    case AuthRole::society: return QStringLiteral("/society");
    case AuthRole::admin: return QStringLiteral("/admin");
    case AuthRole::eventOrganiser: return QStringLiteral("/event");
    case AuthRole::eventAttendee: return QStringLiteral("/event-user-dashboard");
    }
    return QStringLiteral("/login");
}

QString roleName(AuthRole role)
{
    static const char* names[] = {"unauthenticated", "user", "institute", "society",
                                  "admin", "eventOrganiser", "eventAttendee"};
    return QString::fromLatin1(names[int(role)]);
}

namespace {
QPointer<AppAuthNotifier>& currentSlot()
{
    static QPointer<AppAuthNotifier> p;
    return p;
}
}  // namespace

void AppAuthNotifier::setRole(AuthRole role)
{
    if (role == m_role)
        return;
    m_role = role;
    Q_EMIT changed();
}

AppAuthNotifier* AppAuthNotifier::current() { return currentSlot().data(); }
void AppAuthNotifier::setCurrent(AppAuthNotifier* notifier) { currentSlot() = notifier; }

}  // namespace vantel
