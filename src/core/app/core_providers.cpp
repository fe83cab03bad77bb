#include "core/app/core_providers.h"

#include "core/layout/screen.h"
#include "core/storage/local_storage_service.h"

#include <QLocale>

namespace vantel {

using namespace state;

const Provider<AppAuthNotifier*> authNotifierProvider(
    [](Ref& ref) {
        auto* n = new AppAuthNotifier;
        ref.onDispose([n] { delete n; });
        return n;
    },
    {true, "authNotifierProvider"});

const Provider<Router*> routerProvider(
    [](Ref&) -> Router* {
        throw std::logic_error("routerProvider must be overridden at the root of the provider container by the start-up code");
    },
    {true, "routerProvider"});

const Provider<std::shared_ptr<SizeHolder>> designSizeProvider(
    [](Ref&) { return std::make_shared<SizeHolder>(parseDesignSize(LocalStorageService::designSizeGet())); },
    {true, "designSizeProvider"});

const Provider<std::shared_ptr<FlagHolder>> isExtendedProvider(
    [](Ref&) { return std::make_shared<FlagHolder>(LocalStorageService::isExtendedSideMenuGet() == QLatin1String("true")); },
    {true, "isExtendedProvider"});

namespace {
// Locale skeletons "yMMMEd" and "jm" in the formatting locale.
QString dateText(const QDateTime& dt)
{
    static const QLocale locale;
    return locale.toString(dt.toLocalTime().date(), QStringLiteral("ddd, MMM d, yyyy"));
}
QString timeText(const QDateTime& dt)
{
    static const QLocale locale;
    return locale.toString(dt.toLocalTime().time(), QLocale::ShortFormat);
}
}  // namespace

const Family<QString, QDateTime> dateTimeAllProvider(
    [](Ref&, const QDateTime& dt) { return dateText(dt) + u' ' + timeText(dt); }, {true, "dateTimeAllProvider"});

const Family<QString, QDateTime> dateAllProvider([](Ref&, const QDateTime& dt) { return dateText(dt); },
                                                  {true, "dateAllProvider"});

const Family<QString, QDateTime> timeOfDate(
    [](Ref&, const QDateTime& dt) {
        return QLocale(QLocale::English).toString(dt.toLocalTime().time(), QStringLiteral("hh:mm AP"));
    },
    {true, "timeOfDate"});

}  // namespace vantel
