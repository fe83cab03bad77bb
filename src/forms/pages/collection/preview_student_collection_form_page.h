#pragma once

// The preview of a student's filled collection form, which submits it: at
// once without a fee; with a fee, paid at the cash counter or online (the
// charges dialog, then the gateway page).

#include "core/net/service_helpers.h"
#include "core/routing/page.h"
#include "forms/model/form_model.h"

#include <QCoroTask>
#include <QPointer>

#include <boost/json.hpp>

#include <optional>

namespace vantel {

namespace ui {
class ElevatedAsyncButton;
}

class PreviewStudentCollectionFormPage : public Page {
    Q_OBJECT
public:
    explicit PreviewStudentCollectionFormPage(const PageContext& context);
    ui::ElevatedAsyncButton* submitButton() const { return m_submit; }

    // The label of the submit button for the fee rows of the visible sections.
    static QString submitLabel(const QList<boost::json::object>& feeRows);

    struct Submitted {
        Answered answer;
        bool online = false;
    };

private:
    static QCoro::Task<std::optional<Submitted>> submit(QPointer<PreviewStudentCollectionFormPage> self);
    void settle(const std::optional<Submitted>& result);

    QString m_appId;
    QString m_sId;
    QString m_insId;
    FormSections m_sections;
    QList<boost::json::object> m_feeRows;
    ui::ElevatedAsyncButton* m_submit = nullptr;
};

}  // namespace vantel
