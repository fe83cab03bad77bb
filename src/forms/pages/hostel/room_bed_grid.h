#pragma once

// The bed section of the hostel bed preference page: the rooms of the hostel
// unit as expandable cards, each holding its beds as tiles (available,
// selected or locked) followed by locked placeholders for the beds the
// service did not list, and a legend of the three states.

#include "core/state/async_value.h"
#include "forms/pages/hostel/bed_look.h"
#include "forms/service/form_records.h"

#include <QMap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace vantel::ui {
class FlowLayout;
class StyledLabel;
}

namespace vantel::bed_preference {

using Rooms = std::vector<AllHostelRoom>;
using BedChosen = std::function<void(const AllHostelRoom&, const HostelBed&)>;

// Placeholders drawn after the listed beds: room strength less the listed
// beds, kept within 0..30.
int bedPlaceholderCount(const AllHostelRoom& room);
// Listed beds that nobody has taken as a preference (placeholders never count).
int roomVacancy(const AllHostelRoom& room);
// The vacancy of every room, summed.
int availableBedCount(const Rooms& rooms);
// The rooms the section shows: those with listed beds, in the service's order.
Rooms roomsWithBeds(const Rooms& rooms);
// The room that opens first: the one holding the chosen bed, else the first.
int openingRoomIndex(const Rooms& shown, const QString& chosenBedId);

struct VacancyLook {
    QString text;
    QColor color;
};
// "Full" (red) for none, "Almost Full" (amber) for one or two, else
// n + " Available" (green).
VacancyLook vacancyLook(int available);

// Tile i of n at the entrance animation's value (0..1): it enters within
// [i / n × 0.6, min(that + 0.4, 1)] on an ease-out-back curve; opacity is
// kept within 0..1, the scale (0.6 + 0.4 t) may overshoot.
struct StaggerFrame {
    double opacity = 1;
    double scale = 1;
};
StaggerFrame staggeredFrame(int index, int count, double value);

// One listed bed. Selected wins over available and locked.
class BedTile : public QWidget {
    Q_OBJECT
public:
    enum class Look { available, selected, locked };
    BedTile(HostelBed bed, bool selected, std::function<void()> onTap, QWidget* parent = nullptr);
    const HostelBed& bed() const { return m_bed; }
    Look look() const;
    void setSelected(bool selected);
    void setEntrance(StaggerFrame frame);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

private:
    void setPressed(bool pressed);
    HostelBed m_bed;
    bool m_selected;
    std::function<void()> m_onTap;
    bool m_pressed = false;
    StaggerFrame m_entrance;
    QVariantAnimation m_pressScale;  // 1 → 0.9 while pressed
    QVariantAnimation m_checkScale;  // the check mark's entrance
};

// A locked stand-in for a bed the service did not list; never reacts.
class OccupiedBedTile : public QWidget {
    Q_OBJECT
public:
    explicit OccupiedBedTile(QWidget* parent = nullptr);
    void setEntrance(StaggerFrame frame);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    StaggerFrame m_entrance;
};

// A capsule: dot and text in the colour of the room's vacancy.
class VacancyChip : public QWidget {
    Q_OBJECT
public:
    explicit VacancyChip(int available, QWidget* parent = nullptr);
    void setAvailable(int available);
    QString text() const { return m_look.text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    VacancyLook m_look;
};

// One room: a header that toggles the card, and when expanded its bed tiles.
class RoomCard : public QWidget {
    Q_OBJECT
public:
    RoomCard(AllHostelRoom room, QString chosenBedId, bool startsExpanded, BedChosen bedChosen,
             QWidget* parent = nullptr);
    ~RoomCard() override;
    const AllHostelRoom& room() const { return m_room; }
    bool expanded() const { return m_expanded; }
    bool holdsChosenBed() const;
    void setRoom(AllHostelRoom room, QString chosenBedId);
    void toggle();
    QList<BedTile*> bedTiles() const;
    QList<OccupiedBedTile*> placeholders() const;
    QString vacancyText() const;
    double staggerValue() const;  // the entrance animation's value (tests)

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildHeader();
    void buildBeds();
    void applyStagger(double value);
    void restyleHeader();

    AllHostelRoom m_room;
    QString m_chosen;
    BedChosen m_bedChosen;
    bool m_expanded;
    QWidget* m_header = nullptr;
    ui::StyledLabel* m_name = nullptr;
    ui::StyledLabel* m_strength = nullptr;
    VacancyChip* m_chip = nullptr;
    QWidget* m_chevron = nullptr;
    QWidget* m_body = nullptr;
    ui::FlowLayout* m_flow = nullptr;
    QVariantAnimation* m_stagger;   // 480 ms, 0 → 1
    QVariantAnimation m_chevronTurn;
    QVariantAnimation m_bodyHeight;
    QVariantAnimation m_frame;  // 0: plain frame, 1: the frame of the room holding the chosen bed
};

// The card of the section: title, legend, then the rooms' state.
class BedSection : public QWidget {
    Q_OBJECT
public:
    BedSection(BedChosen bedChosen, std::function<void()> retry, QWidget* parent = nullptr);
    void setRooms(const state::AsyncValue<Rooms>& rooms, const QString& chosenBedId);
    QList<RoomCard*> roomCards() const;
    enum class Showing { loading, error, empty, rooms };
    Showing showing() const { return m_showing; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void clearBody();
    BedChosen m_bedChosen;
    std::function<void()> m_retry;
    QVBoxLayout* m_body;
    QWidget* m_status = nullptr;  // spinner, error row or empty state
    QMap<QString, QPointer<RoomCard>> m_cards;
    QList<QPointer<RoomCard>> m_order;
    Showing m_showing = Showing::loading;
};

// The icon on a 10 % primary square, the title over the subtitle.
class SectionTitle : public QWidget {
    Q_OBJECT
public:
    SectionTitle(BedIcon icon, const QString& title, const QString& subtitle, QWidget* parent = nullptr);
};

// A capsule with the mark of one bed state and its label.
class LegendPill : public QWidget {
    Q_OBJECT
public:
    LegendPill(QColor color, const QString& label, bool filled, bool locked, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

// "Available", "Selected" and "Locked".
class BedLegend : public QWidget {
    Q_OBJECT
public:
    explicit BedLegend(QWidget* parent = nullptr);
};

// "No beds available" under an icon.
class EmptyBeds : public QWidget {
    Q_OBJECT
public:
    explicit EmptyBeds(QWidget* parent = nullptr);
};

}  // namespace vantel::bed_preference
