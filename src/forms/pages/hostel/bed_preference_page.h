#pragma once

// The hostel bed preference page: between the application form and its
// preview, a hostel applicant picks one bed among the rooms of the hostel
// unit and, when the hostel serves linked institutes, the institute they
// come from. Continue opens the preview with "bed_id" (and the institute's
// id under "previous_hostel_institute_name") added to the additional answers.
// Its texts are fixed English texts and its colours its own palette.

#include "core/routing/page.h"
#include "core/state/watch.h"
#include "forms/pages/hostel/room_bed_grid.h"
#include "member/hostel/hostel_records.h"
#include "routes/form_routes.h"

#include <QPointer>

#include <optional>
#include <vector>

class QScrollArea;

namespace vantel {

using LinkedInstitutes = std::vector<AllInstitueLinkHostel>;

// The institutes linked to a hostel, keyed by the hostel id.
extern const state::Family<state::AsyncHolderPtr<LinkedInstitutes>, QString> getLinkedInstituteProvider;

// All the page keeps: the chosen bed and institute.
struct BedPreferenceSelection {
    QString bedId;
    std::optional<qint64> bedNumber;
    QString roomName;
    QString instituteId;
    QString instituteName;
    QString institutePhoto;

    struct Changes {
        std::optional<QString> bedId;
        std::optional<std::optional<qint64>> bedNumber;
        std::optional<QString> roomName;
        std::optional<QString> instituteId;
        std::optional<QString> instituteName;
        std::optional<QString> institutePhoto;
    };
    // A value not given keeps the current one.
    BedPreferenceSelection copyWith(const Changes& c) const;
    bool hasInstitute() const { return !instituteName.isEmpty(); }
    bool hasBed() const { return !bedId.isEmpty(); }
    bool operator==(const BedPreferenceSelection&) const = default;

    static const BedPreferenceSelection empty;
};

namespace bed_preference {

// The selection after choosing `bed` of `room` (the institute stays).
BedPreferenceSelection withBed(const BedPreferenceSelection& s, const AllHostelRoom& room, const HostelBed& bed);
// The selection after choosing `institute` (the bed stays).
BedPreferenceSelection withInstitute(const BedPreferenceSelection& s, const AllInstitueLinkHostel& institute);
// "insName", else "name".
QString instituteDisplayName(const AllInstitueLinkHostel& institute);

// The institute step is shown while the linked institutes load or once they
// loaded as a non-empty list, and only for a hostel id.
bool instituteStepShown(const QString& hostelId, const state::AsyncValue<LinkedInstitutes>* institutes);
// 0 (institute), 1 (room) or 2 (bed).
int selectionStep(bool instituteStep, const BedPreferenceSelection& s);
// The current index of the step progress.
int progressIndex(bool instituteStep, const BedPreferenceSelection& s);
// Institute, room and "Bed " + number, each when set, joined by "   •   ".
QString selectionSummary(const BedPreferenceSelection& s);

// Continue's checks, in order: the error toast to show, or nothing when the
// preview may open. `institutes`: the list loaded at the moment of the tap.
std::optional<QString> continueRefusal(const QString& hostelId, const LinkedInstitutes& institutes,
                                       const BedPreferenceSelection& s);
// The preview arguments: `args` with a fresh copy of the additional answers
// holding "bed_id" and, with an institute, its id as
// "previous_hostel_institute_name".
ApplicationFormPreviewArgs previewArgsWithChoice(const ApplicationFormPreviewArgs& args, const BedPreferenceSelection& s);

class PageHeader;
class StepProgress;
class InstituteSelectorCard;
class StickyActionBar;

}  // namespace bed_preference

class BedPreferencePage : public Page {
    Q_OBJECT
public:
    explicit BedPreferencePage(const PageContext& context);
    const BedPreferenceSelection& selection() const { return m_selection; }
    const BedPreferenceArgs& args() const { return m_args; }
    // The step progress as shown: its labels and the current index.
    QStringList steps() const { return m_stepLabels; }
    int currentStep() const { return m_currentStep; }

    // The operations its parts call (and tests).
    void chooseBed(const AllHostelRoom& room, const HostelBed& bed);
    void chooseInstitute(const AllInstitueLinkHostel& institute);
    void clearSelection();
    void retryRooms();
    // Continue with the selection of this moment.
    void onNext();
    // The institute dialog; the chosen institute, or nothing when dismissed.
    QCoro::Task<std::optional<AllInstitueLinkHostel>> showLinkedInstituteDialog(QString hostelId);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void refresh();
    const state::AsyncValue<LinkedInstitutes>* institutesValue() const;

    BedPreferenceArgs m_args;
    BedPreferenceSelection m_selection = BedPreferenceSelection::empty;
    state::Watch<state::AsyncHolderPtr<bed_preference::Rooms>> m_rooms;
    state::Watch<state::AsyncHolderPtr<LinkedInstitutes>> m_institutes;
    bed_preference::PageHeader* m_header;
    bed_preference::StepProgress* m_steps;
    bed_preference::InstituteSelectorCard* m_instituteCard = nullptr;
    bed_preference::BedSection* m_beds;
    bed_preference::StickyActionBar* m_actions;
    QStringList m_stepLabels;
    int m_currentStep = 0;
};

}  // namespace vantel
