#pragma once

// An event attendee's other registration (an abstract or paper submission):
// the fill page, new or editing an earlier submission ("cardId"), and the
// preview, where the attendee picks an event type of their group (Indian or
// Foreign), writes the abstract's title and description (250 to 500 words)
// and submits; a new registration the organiser asks payment for is paid
// online first.

#include "core/net/service_helpers.h"
#include "core/routing/page.h"
#include "forms/model/form_model.h"

#include <QPointer>

#include <boost/json.hpp>

#include <optional>

namespace vantel {

class RegistrationFormFrame;

namespace ui {
class EditTextFormField;
class ElevatedAsyncButton;
}

class EventOtherRegistrationFormPage : public Page {
    Q_OBJECT
public:
    explicit EventOtherRegistrationFormPage(const PageContext& context);
    // An edit when "cardId" came at all, even empty.
    bool isEdit() const { return m_cardId.has_value(); }
    RegistrationFormFrame* form() const;

private:
    std::optional<QString> m_cardId;
    QString m_userId;
    QString m_eventId;
    QString m_applicationId;
};

// The event types of `types` offered to an attendee from `country`: those
// without "is_foreign" true for "India", the foreign ones for any other.
QList<boost::json::object> eventTypesFor(const std::vector<boost::json::object>& types, const QString& country);

// The check of the abstract's description: empty, or outside 250..500 words.
QString abstractDescriptionError(const QString& text);

class PreviewEventOtherRegistrationFormPage : public Page {
    Q_OBJECT
public:
    explicit PreviewEventOtherRegistrationFormPage(const PageContext& context);
    // An edit only when "cardId" is not empty.
    bool isEdit() const { return !m_cardId.isEmpty(); }
    ui::EditTextFormField* titleField() const { return m_title; }
    ui::EditTextFormField* descriptionField() const { return m_description; }
    ui::ElevatedAsyncButton* submitButton() const;
    const std::optional<boost::json::object>& eventType() const { return m_type; }
    void chooseEventType(const QString& value);

private:
    QWidget* buildTypes(const std::vector<boost::json::object>& types);
    QWidget* buildSubmit(bool paymentRequired);
    void takeEarlierTexts();
    // (success, address or message), none when nothing was sent.
    QCoro::Task<std::optional<Answered>> submit(bool pay);
    void submitted(const Answered& result, bool pay);

    QString m_applicationId;
    QString m_cardId;
    QString m_eventId;
    QString m_instituteId;
    QString m_userId;
    FormSections m_sections;
    std::optional<boost::json::object> m_fee;
    std::optional<boost::json::object> m_type;
    QList<boost::json::object> m_groupTypes;
    ui::EditTextFormField* m_title = nullptr;
    ui::EditTextFormField* m_description = nullptr;
    QString m_lastDescription;
    QString m_oldTitle;
    QString m_oldDescription;
    bool m_earlierTaken = false;
    QPointer<QWidget> m_typesHost;
};

}  // namespace vantel
