#pragma once

#include "core/routing/router.h"

#include <QMap>
#include <QWidget>

#include <optional>

namespace vantel {

struct ApplicationFormPreviewArgs;
struct BedPreferenceArgs;

// Destinations reached from several places with fixed parameters.
class AppNavigation {
public:
    explicit AppNavigation(QWidget* context) : m_context(context) {}
    void toLogin();
    void toSocietyLogin();
    void toEventLogin();
    void toInsSignup();
    void toJunction();
    QCoro::Task<std::any> toApplicationFormPreview(std::any args, std::optional<QString> fSId, QString flow,
                                                   QString id, QString hId = {});
    QCoro::Task<std::any> toApplicationFormBedPreference(std::any args, std::optional<QString> fSId, QString flow,
                                                         QString hId, QString id);

    static QMap<QString, QString> formIdentityQuery(const std::optional<QString>& fSId, const QString& flow,
                                                    const QString& hId);

private:
    Router* router() const;
    QWidget* m_context;
};

inline AppNavigation navigation(QWidget* context) { return AppNavigation(context); }

}  // namespace vantel
