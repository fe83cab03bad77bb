#include "forms/pages/hostel/room_bed_grid.h"

#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/flow_layout.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vantel::bed_preference {

using namespace Qt::StringLiterals;

namespace {

double r(double v) { return ScreenAdapter::r(v); }
double w(double v) { return ScreenAdapter::w(v); }

constexpr int kMaxPlaceholders = 30;

QSize tileSize() { return QSize(int(std::round(w(60))), int(std::round(w(66)))); }

// Draws `paint` scaled about the widget's centre and at an opacity.
template <class Paint>
void withEntrance(QPainter& p, const QWidget* wgt, double scale, double opacity, Paint paint)
{
    p.save();
    p.setOpacity(std::clamp(opacity, 0.0, 1.0));
    const QPointF c = QRectF(wgt->rect()).center();
    p.translate(c);
    p.scale(scale, scale);
    p.translate(-c);
    paint();
    p.restore();
}

}  // namespace

// ---- the numbers ----

int bedPlaceholderCount(const AllHostelRoom& room)
{
    const qint64 missing = room.roomStrength.value - qint64(room.beds.size());
    return int(std::clamp<qint64>(missing, 0, kMaxPlaceholders));
}

int roomVacancy(const AllHostelRoom& room)
{
    return int(std::count_if(room.beds.begin(), room.beds.end(), [](const HostelBed& b) { return !b.isPreference.value; }));
}

int availableBedCount(const Rooms& rooms)
{
    int n = 0;
    for (const AllHostelRoom& room : rooms)
        n += roomVacancy(room);
    return n;
}

Rooms roomsWithBeds(const Rooms& rooms)
{
    Rooms shown;
    std::copy_if(rooms.begin(), rooms.end(), std::back_inserter(shown), [](const AllHostelRoom& room) { return !room.beds.isEmpty(); });
    return shown;
}

int openingRoomIndex(const Rooms& shown, const QString& chosenBedId)
{
    if (!chosenBedId.isEmpty())
        for (size_t i = 0; i < shown.size(); ++i)
            for (const HostelBed& bed : shown[i].beds)
                if (bed.id.value == chosenBedId)
                    return int(i);
    return 0;
}

VacancyLook vacancyLook(int available)
{
    if (available <= 0)
        return {u"Full"_s, Tokens::red()};
    if (available <= 2)
        return {u"Almost Full"_s, Tokens::amber()};
    return {QString::number(available) + u" Available"_s, Tokens::green()};
}

StaggerFrame staggeredFrame(int index, int count, double value)
{
    if (count <= 0)
        return {};
    const double begin = double(index) / count * 0.6;
    const double end = std::min(begin + 0.4, 1.0);
    const double local = end > begin ? std::clamp((value - begin) / (end - begin), 0.0, 1.0) : (value >= end ? 1.0 : 0.0);
    const double t = QEasingCurve(QEasingCurve::OutBack).valueForProgress(local);
    return {std::clamp(t, 0.0, 1.0), 0.6 + 0.4 * t};
}

// ---- tiles ----

BedTile::BedTile(HostelBed bed, bool selected, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_bed(std::move(bed)), m_selected(selected), m_onTap(std::move(onTap))
{
    setFixedSize(tileSize());
    setCursor(m_bed.isPreference.value && !m_selected ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    setToolTip(m_bed.isPreference.value ? u"Locked"_s : u"Bed "_s + QString::number(m_bed.bedNumber.value));
    m_pressScale.setDuration(120);
    m_pressScale.setEasingCurve(QEasingCurve::OutCubic);
    m_pressScale.setStartValue(1.0);
    m_pressScale.setEndValue(1.0);
    connect(&m_pressScale, &QVariantAnimation::valueChanged, this, [this] { QWidget::update(); });
    m_checkScale.setDuration(240);
    m_checkScale.setEasingCurve(QEasingCurve::OutBack);
    m_checkScale.setStartValue(0.0);
    m_checkScale.setEndValue(1.0);
    connect(&m_checkScale, &QVariantAnimation::valueChanged, this, [this] { QWidget::update(); });
    if (m_selected)
        m_checkScale.start();
}

BedTile::Look BedTile::look() const
{
    if (m_selected)
        return Look::selected;
    return m_bed.isPreference.value ? Look::locked : Look::available;
}

void BedTile::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    setCursor(look() == Look::locked ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    if (selected)
        m_checkScale.start();
    QWidget::update();
}

void BedTile::setEntrance(StaggerFrame frame)
{
    m_entrance = frame;
    QWidget::update();
}

void BedTile::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    m_pressScale.stop();
    m_pressScale.setStartValue(m_pressScale.currentValue().isValid() ? m_pressScale.currentValue().toDouble() : 1.0);
    m_pressScale.setEndValue(pressed ? 0.9 : 1.0);
    m_pressScale.start();
}

void BedTile::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && look() != Look::locked)
        setPressed(true);
}

void BedTile::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const bool wasPressed = m_pressed;
    setPressed(false);
    if (wasPressed && look() != Look::locked && rect().contains(e->position().toPoint()) && m_onTap)
        m_onTap();
}

void BedTile::leaveEvent(QEvent*) { setPressed(false); }

void BedTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Tokens t = Tokens::of();
    const Look l = look();
    const double press = m_pressScale.currentValue().isValid() ? m_pressScale.currentValue().toDouble() : 1.0;
    withEntrance(p, this, m_entrance.scale * press, m_entrance.opacity * (l == Look::locked ? 0.55 : 1.0), [&] {
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -4);
        const double radius = r(16);
        QColor fg;
        if (l == Look::selected) {
            const QColor glow = ui::withAlpha(ui::scheme().primary, 0.45);
            ui::paintDecoration(p, box, ui::BoxDecoration{Qt::transparent, Qt::transparent, 0, radius,
                                                          {ui::Shadow{glow, 3, 8, 1}}});
            p.setPen(QPen(ui::scheme().primary, 1.8));
            p.setBrush(primaryGradient(box));
            p.drawRoundedRect(box, radius, radius);
            fg = ui::scheme().onPrimary;
        } else if (l == Look::available) {
            ui::paintDecoration(p, box, ui::BoxDecoration{t.tileSurface(), Tokens::amber(), 1.8, radius,
                                                          {ui::Shadow{ui::withAlpha(ui::scheme().shadowOr(), 0.05), 2, 8, 0}}});
            fg = t.strongText();
        } else {
            ui::paintDecoration(p, box, ui::BoxDecoration{t.inset(), t.border(), 1.2, radius, {}});
            fg = Tokens::grey();
        }
        const double icon = r(22);
        paintBedIcon(p, BedIcon::bed, QRectF(box.center().x() - icon / 2, box.top() + box.height() * 0.18, icon, icon), fg);
        QFont f = ui::textFont(ui::TextStyle::bodyMedium);
        f.setPixelSize(std::max(8, int(std::round(ScreenAdapter::sp(12)))));
        f.setBold(true);
        p.setFont(f);
        p.setPen(fg);
        p.drawText(QRectF(box.left(), box.top() + box.height() * 0.55, box.width(), box.height() * 0.35), Qt::AlignCenter,
                   QString::number(m_bed.bedNumber.value));
        // The corner mark.
        const double mark = r(13);
        const QRectF corner(box.right() - mark - 4, box.top() + 4, mark, mark);
        if (l == Look::selected) {
            const double s = m_checkScale.currentValue().isValid() ? m_checkScale.currentValue().toDouble() : 1.0;
            p.save();
            p.translate(corner.center());
            p.scale(s, s);
            p.translate(-corner.center());
            p.setPen(Qt::NoPen);
            p.setBrush(ui::scheme().onPrimary);
            p.drawEllipse(corner.adjusted(-1.5, -1.5, 1.5, 1.5));
            paintBedIcon(p, BedIcon::check, corner.adjusted(1.5, 1.5, -1.5, -1.5), ui::scheme().primary);
            p.restore();
        } else {
            paintBedIcon(p, l == Look::available ? BedIcon::sparkle : BedIcon::lock, corner,
                         l == Look::available ? Tokens::amber() : Tokens::grey());
        }
    });
}

OccupiedBedTile::OccupiedBedTile(QWidget* parent) : QWidget(parent)
{
    setFixedSize(tileSize());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setToolTip(u"Locked"_s);
}

void OccupiedBedTile::setEntrance(StaggerFrame frame)
{
    m_entrance = frame;
    update();
}

void OccupiedBedTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Tokens t = Tokens::of();
    withEntrance(p, this, m_entrance.scale, m_entrance.opacity * 0.55, [&] {
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -4);
        ui::paintDecoration(p, box, ui::BoxDecoration{t.inset(), t.border(), 1.2, r(16), {}});
        const double icon = r(20);
        paintBedIcon(p, BedIcon::lock, QRectF(box.center().x() - icon / 2, box.center().y() - icon / 2, icon, icon), Tokens::grey());
    });
}

// ---- chips, legend, titles ----

VacancyChip::VacancyChip(int available, QWidget* parent) : QWidget(parent), m_look(vacancyLook(available))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void VacancyChip::setAvailable(int available)
{
    m_look = vacancyLook(available);
    updateGeometry();
    update();
}

namespace {
QFont chipFont()
{
    QFont f = ui::textFont(ui::TextStyle::bodySmall);
    f.setBold(true);
    return f;
}
}  // namespace

QSize VacancyChip::sizeHint() const
{
    const QFontMetrics fm(chipFont());
    return QSize(int(w(10) + r(7) + w(6) + fm.horizontalAdvance(m_look.text) + w(10)), int(fm.height() + ScreenAdapter::h(8)));
}

void VacancyChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(m_look.color, 0.12));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    const double dot = r(7);
    p.setBrush(m_look.color);
    p.drawEllipse(QRectF(w(10), box.center().y() - dot / 2, dot, dot));
    p.setFont(chipFont());
    p.setPen(m_look.color);
    p.drawText(box.adjusted(w(10) + dot + w(6), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, m_look.text);
}

namespace {

// The icon on a 10 % primary square.
QWidget* iconSquare(BedIcon icon, double side, QWidget* parent = nullptr)
{
    class Square : public QWidget {
    public:
        Square(BedIcon icon, double side, QWidget* parent) : QWidget(parent), m_icon(icon)
        {
            const int px = int(std::round(r(side)));
            setFixedSize(px, px);
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(ui::withAlpha(ui::scheme().primary, 0.10));
            p.drawRoundedRect(rect(), r(10), r(10));
            const double inner = width() * 0.55;
            paintBedIcon(p, m_icon, QRectF((width() - inner) / 2, (height() - inner) / 2, inner, inner), ui::scheme().primary);
        }

    private:
        BedIcon m_icon;
    };
    return new Square(icon, side, parent);
}

}  // namespace

SectionTitle::SectionTitle(BedIcon icon, const QString& title, const QString& subtitle, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(w(12)));
    row->addWidget(iconSquare(icon, 38));
    auto* col = new QVBoxLayout;
    col->setSpacing(2);
    auto* head = new ui::StyledLabel(title, ui::TextStyle::headlineMediumOne, [] { return Tokens::of().strongText(); });
    head->setSizeOverride(15.5);
    head->setWeight(700);
    col->addWidget(head);
    col->addWidget(new ui::StyledLabel(subtitle, ui::TextStyle::bodySmall, [] { return Tokens::of().mutedText(); }));
    row->addLayout(col, 1);
}

LegendPill::LegendPill(QColor color, const QString& label, bool filled, bool locked, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(int(w(10)), int(ScreenAdapter::h(5)), int(w(12)), int(ScreenAdapter::h(5)));
    row->setSpacing(int(w(6)));
    class Mark : public QWidget {
    public:
        Mark(QColor c, bool filled, bool locked) : m_c(c), m_filled(filled), m_locked(locked)
        {
            const int px = int(std::round(r(12)));
            setFixedSize(px, px);
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            if (m_locked) {
                paintBedIcon(p, BedIcon::lock, rect(), m_c);
                return;
            }
            p.setPen(QPen(m_c, 1.6));
            p.setBrush(m_filled ? QBrush(m_c) : Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect()).adjusted(0.8, 0.8, -0.8, -0.8), r(4), r(4));
        }

    private:
        QColor m_c;
        bool m_filled, m_locked;
    };
    row->addWidget(new Mark(color, filled, locked));
    auto* text = new ui::StyledLabel(label, ui::TextStyle::bodySmall, [] { return Tokens::of().mutedText(); });
    text->setSizeOverride(11);
    text->setWeight(600);
    row->addWidget(text);
}

void LegendPill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Tokens t = Tokens::of();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(ui::withAlpha(t.border(), 0.6), 1));
    p.setBrush(ui::withAlpha(t.inset(), 0.6));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

BedLegend::BedLegend(QWidget* parent) : QWidget(parent)
{
    auto* flow = new ui::FlowLayout(this, int(w(8)), int(w(8)));
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(new LegendPill(Tokens::amber(), u"Available"_s, false, false));
    flow->addWidget(new LegendPill(ui::scheme().primary, u"Selected"_s, true, false));
    flow->addWidget(new LegendPill(Tokens::grey(), u"Locked"_s, false, true));
}

EmptyBeds::EmptyBeds(QWidget* parent) : QWidget(parent)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, int(ScreenAdapter::h(20)), 0, int(ScreenAdapter::h(20)));
    col->setSpacing(int(ScreenAdapter::h(8)));
    col->addWidget(bedIconWidget(BedIcon::emptyBox, [] { return Tokens::of().mutedText(); }, 40), 0, Qt::AlignHCenter);
    col->addWidget(new ui::StyledLabel(u"No beds available"_s, ui::TextStyle::bodyMedium, [] { return Tokens::of().mutedText(); }),
                   0, Qt::AlignHCenter);
}

// ---- a room ----

RoomCard::RoomCard(AllHostelRoom room, QString chosenBedId, bool startsExpanded, BedChosen bedChosen, QWidget* parent)
    : QWidget(parent), m_room(std::move(room)), m_chosen(std::move(chosenBedId)), m_bedChosen(std::move(bedChosen)),
      m_expanded(startsExpanded), m_stagger(new QVariantAnimation(this))
{
    setObjectName(u"roomCard"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(int(w(14)), int(ScreenAdapter::h(12)), int(w(14)), int(ScreenAdapter::h(12)));
    col->setSpacing(0);
    buildHeader();
    col->addWidget(m_header);
    m_body = new QWidget;
    m_body->setObjectName(u"roomBeds"_s);
    m_flow = new ui::FlowLayout(m_body, int(w(10)), int(w(10)));
    m_flow->setContentsMargins(0, int(ScreenAdapter::h(12)), 0, 0);
    col->addWidget(m_body);

    m_stagger->setDuration(480);
    m_stagger->setStartValue(0.0);
    m_stagger->setEndValue(1.0);
    connect(m_stagger, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { applyStagger(v.toDouble()); });

    m_chevronTurn.setDuration(250);
    m_chevronTurn.setStartValue(m_expanded ? 0.5 : 0.0);
    m_chevronTurn.setEndValue(m_expanded ? 0.5 : 0.0);
    connect(&m_chevronTurn, &QVariantAnimation::valueChanged, m_chevron, [this] { m_chevron->update(); });

    m_frame.setDuration(220);
    m_frame.setStartValue(holdsChosenBed() ? 1.0 : 0.0);
    m_frame.setEndValue(holdsChosenBed() ? 1.0 : 0.0);
    connect(&m_frame, &QVariantAnimation::valueChanged, this, [this] { QWidget::update(); });

    m_bodyHeight.setDuration(280);
    m_bodyHeight.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_bodyHeight, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { m_body->setMaximumHeight(v.toInt()); });
    connect(&m_bodyHeight, &QVariantAnimation::finished, this, [this] {
        m_body->setMaximumHeight(QWIDGETSIZE_MAX);
        m_body->setVisible(m_expanded);
    });

    if (m_expanded) {
        buildBeds();
        applyStagger(0);
        // The opening room's beds enter staggered once the card is on screen.
        QPointer<RoomCard> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->m_expanded)
                self->m_stagger->start();
        });
    } else {
        m_body->hide();
    }
}

RoomCard::~RoomCard() { m_stagger->stop(); }

bool RoomCard::holdsChosenBed() const
{
    return !m_chosen.isEmpty()
        && std::any_of(m_room.beds.begin(), m_room.beds.end(), [this](const HostelBed& b) { return b.id.value == m_chosen; });
}

void RoomCard::buildHeader()
{
    m_header = new QWidget;
    m_header->setObjectName(u"roomHeader"_s);
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->installEventFilter(this);
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(w(12)));
    row->addWidget(iconSquare(BedIcon::door, 36));
    auto* col = new QVBoxLayout;
    col->setSpacing(2);
    m_name = new ui::StyledLabel(QString(), ui::TextStyle::headlineMediumOne, [] { return Tokens::of().strongText(); });
    m_name->setWeight(700);
    m_name->setMaxLines(1);
    col->addWidget(m_name);
    m_strength = new ui::StyledLabel(QString(), ui::TextStyle::bodySmall, [] { return Tokens::of().mutedText(); });
    col->addWidget(m_strength);
    row->addLayout(col, 1);
    m_chip = new VacancyChip(roomVacancy(m_room));
    row->addWidget(m_chip, 0, Qt::AlignVCenter);
    class Chevron : public QWidget {
    public:
        explicit Chevron(const QVariantAnimation* turn) : m_turn(turn)
        {
            const int px = int(std::round(r(22)));
            setFixedSize(px, px);
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const QVariant v = m_turn->currentValue();
            const double turns = v.isValid() ? v.toDouble() : 0;
            p.translate(width() / 2.0, height() / 2.0);
            p.rotate(360 * turns);
            p.translate(-width() / 2.0, -height() / 2.0);
            paintBedIcon(p, BedIcon::chevronDown, rect(), Tokens::grey());
        }

    private:
        const QVariantAnimation* m_turn;
    };
    m_chevron = new Chevron(&m_chevronTurn);
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    restyleHeader();
}

void RoomCard::restyleHeader()
{
    m_name->setFullText(m_room.roomName.value.isEmpty() ? u"Room"_s : m_room.roomName.value);
    m_strength->setVisible(m_room.roomStrength.value > 0);
    m_strength->setText(QString::number(m_room.roomStrength.value) + u" beds"_s);
    m_chip->setAvailable(roomVacancy(m_room));
}

void RoomCard::buildBeds()
{
    while (QLayoutItem* item = m_flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const HostelBed& bed : m_room.beds) {
        auto* tile = new BedTile(bed, bed.id.value == m_chosen, [this, bed] {
            if (m_bedChosen)
                m_bedChosen(m_room, bed);
        });
        m_flow->addWidget(tile);
    }
    for (int i = 0; i < bedPlaceholderCount(m_room); ++i)
        m_flow->addWidget(new OccupiedBedTile);
    applyStagger(m_stagger->state() == QAbstractAnimation::Running ? m_stagger->currentValue().toDouble() : 1.0);
}

void RoomCard::applyStagger(double value)
{
    const int n = m_flow->count();
    for (int i = 0; i < n; ++i) {
        QWidget* tile = m_flow->itemAt(i)->widget();
        const StaggerFrame frame = staggeredFrame(i, n, value);
        if (auto* bed = qobject_cast<BedTile*>(tile))
            bed->setEntrance(frame);
        else if (auto* placeholder = qobject_cast<OccupiedBedTile*>(tile))
            placeholder->setEntrance(frame);
    }
}

double RoomCard::staggerValue() const
{
    return m_stagger->state() == QAbstractAnimation::Running ? m_stagger->currentValue().toDouble()
                                                             : (m_expanded ? 1.0 : 0.0);
}

void RoomCard::setRoom(AllHostelRoom room, QString chosenBedId)
{
    const bool bedsChanged = !(room == m_room);
    const bool wasChosen = holdsChosenBed();
    m_room = std::move(room);
    m_chosen = std::move(chosenBedId);
    if (holdsChosenBed() != wasChosen) {
        // The highlight moves to the room of the chosen bed.
        m_frame.stop();
        m_frame.setStartValue(wasChosen ? 1.0 : 0.0);
        m_frame.setEndValue(wasChosen ? 0.0 : 1.0);
        m_frame.start();
    }
    restyleHeader();
    if (m_expanded) {
        if (bedsChanged)
            buildBeds();
        else
            for (BedTile* tile : bedTiles())
                tile->setSelected(tile->bed().id.value == m_chosen);
    }
    QWidget::update();
}

void RoomCard::toggle()
{
    m_expanded = !m_expanded;
    m_chevronTurn.stop();
    m_chevronTurn.setStartValue(m_chevronTurn.currentValue().isValid() ? m_chevronTurn.currentValue() : QVariant(0.0));
    m_chevronTurn.setEndValue(m_expanded ? 0.5 : 0.0);
    m_chevronTurn.start();
    m_bodyHeight.stop();
    if (m_expanded) {
        buildBeds();
        m_stagger->stop();
        applyStagger(0);
        m_body->setMaximumHeight(0);
        m_body->show();
        m_bodyHeight.setStartValue(0);
        m_bodyHeight.setEndValue(std::max(1, m_flow->heightForWidth(std::max(1, m_body->width() > 0 ? m_body->width() : width()))));
        m_bodyHeight.start();
        m_stagger->start();
    } else {
        m_stagger->stop();
        m_bodyHeight.setStartValue(m_body->height());
        m_bodyHeight.setEndValue(0);
        m_bodyHeight.start();
        // No tiles are kept for a collapsed room.
        QPointer<RoomCard> self(this);
        connect(&m_bodyHeight, &QVariantAnimation::finished, this, [self] {
            if (self && !self->m_expanded)
                while (QLayoutItem* item = self->m_flow->takeAt(0)) {
                    item->widget()->deleteLater();
                    delete item;
                }
        }, Qt::SingleShotConnection);
    }
}

QList<BedTile*> RoomCard::bedTiles() const
{
    QList<BedTile*> tiles;
    for (int i = 0; i < m_flow->count(); ++i)
        if (auto* t = qobject_cast<BedTile*>(m_flow->itemAt(i)->widget()))
            tiles << t;
    return tiles;
}

QList<OccupiedBedTile*> RoomCard::placeholders() const
{
    QList<OccupiedBedTile*> tiles;
    for (int i = 0; i < m_flow->count(); ++i)
        if (auto* t = qobject_cast<OccupiedBedTile*>(m_flow->itemAt(i)->widget()))
            tiles << t;
    return tiles;
}

QString RoomCard::vacancyText() const { return m_chip->text(); }

bool RoomCard::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_header && e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton && m_header->rect().contains(me->position().toPoint()))
            toggle();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void RoomCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Tokens t = Tokens::of();
    const double k = m_frame.currentValue().isValid() ? m_frame.currentValue().toDouble() : (holdsChosenBed() ? 1.0 : 0.0);
    const double bw = 1.0 + 0.5 * k;
    const QRectF box = QRectF(rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    p.setPen(QPen(ui::lerpColor(ui::withAlpha(t.border(), 0.7), ui::withAlpha(ui::scheme().primary, 0.5), k), bw));
    p.setBrush(ui::lerpColor(ui::withAlpha(t.inset(), 0.5), ui::withAlpha(ui::scheme().primary, 0.05), k));
    p.drawRoundedRect(box, r(20), r(20));
}

// ---- the section ----

BedSection::BedSection(BedChosen bedChosen, std::function<void()> retry, QWidget* parent)
    : QWidget(parent), m_bedChosen(std::move(bedChosen)), m_retry(std::move(retry))
{
    setObjectName(u"bedSection"_s);
    const int m = cardShadowMargin();
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(m + int(w(18)), m + int(ScreenAdapter::h(18)), m + int(w(18)), m + int(ScreenAdapter::h(18)));
    col->setSpacing(int(ScreenAdapter::h(14)));
    col->addWidget(new SectionTitle(BedIcon::door, u"Select Your Bed"_s, u"Tap an available bed to choose it"_s));
    col->addWidget(new BedLegend);
    m_body = new QVBoxLayout;
    m_body->setSpacing(int(ScreenAdapter::h(12)));
    col->addLayout(m_body);
}

void BedSection::clearBody()
{
    if (m_status) {
        m_status->deleteLater();
        m_status->hide();
        m_status = nullptr;
    }
}

void BedSection::setRooms(const state::AsyncValue<Rooms>& rooms, const QString& chosenBedId)
{
    Showing next = Showing::rooms;
    Rooms shown;
    if (rooms.isLoading())
        next = Showing::loading;
    else if (rooms.hasError())
        next = Showing::error;
    else {
        shown = roomsWithBeds(rooms.data.value_or(Rooms{}));
        if (shown.empty())
            next = Showing::empty;
    }

    if (next != Showing::rooms) {
        // Cards go; a later list builds them anew.
        for (const QPointer<RoomCard>& c : m_order)
            if (c) {
                c->hide();
                c->deleteLater();
            }
        m_order.clear();
        m_cards.clear();
        if (next != m_showing || !m_status) {
            clearBody();
            if (next == Showing::loading) {
                m_status = ui::LoadingIndicator();
            } else if (next == Showing::error) {
                m_status = new QWidget;
                m_status->setObjectName(u"bedError"_s);
                auto* row = new QHBoxLayout(m_status);
                row->setContentsMargins(0, 0, 0, 0);
                row->addWidget(bedIconWidget(BedIcon::info, [] { return Tokens::red(); }, 20));
                row->addWidget(new ui::StyledLabel(u"Something went wrong"_s, ui::TextStyle::bodyMedium,
                                                   [] { return Tokens::of().strongText(); }), 1);
                auto* retry = new QPushButton(u"Retry"_s);
                retry->setObjectName(u"retryRooms"_s);
                retry->setFlat(true);
                retry->setCursor(Qt::PointingHandCursor);
                connect(retry, &QPushButton::clicked, this, [this] {
                    if (m_retry)
                        m_retry();
                });
                row->addWidget(retry);
            } else {
                m_status = new EmptyBeds;
            }
            m_body->addWidget(m_status);
        }
        m_showing = next;
        update();
        return;
    }

    clearBody();
    m_showing = next;
    // Cards are kept by room id: an existing card keeps whether it is open.
    QMap<QString, QPointer<RoomCard>> cards;
    QList<QPointer<RoomCard>> order;
    const int opening = openingRoomIndex(shown, chosenBedId);
    for (size_t i = 0; i < shown.size(); ++i) {
        const QString id = shown[i].id.value;
        QPointer<RoomCard> card = m_cards.take(id);
        if (card)
            card->setRoom(shown[i], chosenBedId);
        else
            card = new RoomCard(shown[i], chosenBedId, int(i) == opening, m_bedChosen);
        cards.insert(id, card);
        order << card;
    }
    for (const QPointer<RoomCard>& gone : std::as_const(m_cards))
        if (gone) {
            gone->hide();
            gone->deleteLater();
        }
    for (const QPointer<RoomCard>& card : order) {
        m_body->removeWidget(card);
        m_body->addWidget(card);
    }
    m_cards = cards;
    m_order = order;
}

QList<RoomCard*> BedSection::roomCards() const
{
    QList<RoomCard*> out;
    for (const QPointer<RoomCard>& c : m_order)
        if (c)
            out << c;
    return out;
}

void BedSection::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int m = cardShadowMargin();
    ui::paintDecoration(p, QRectF(rect()).adjusted(m, m, -m, -m), cardDecoration());
}

}  // namespace vantel::bed_preference
