#include "forms/pages/hostel/bed_preference_page.h"

#include "core/async/latch.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/routing/app_navigation.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"
#include "core/ui/widgets/toast.h"
#include "forms/service/form_providers.h"
#include "forms/service/service_form.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QVariantAnimation>

#include <cmath>

namespace vantel {

using namespace Qt::StringLiterals;
using namespace bed_preference;

const state::Family<state::AsyncHolderPtr<LinkedInstitutes>, QString> getLinkedInstituteProvider =
    state::asyncFamily<LinkedInstitutes, QString>(
        [](state::Ref& ref, const QString& hostelId) -> QCoro::Task<LinkedInstitutes> {
            const std::shared_ptr<AbForm> service = co_await awaitFormService(ref);
            co_return co_await service->getLinkendInstitute(hostelId);
        },
        {false, "getLinkedInstituteProvider"});

const BedPreferenceSelection BedPreferenceSelection::empty{};

BedPreferenceSelection BedPreferenceSelection::copyWith(const Changes& c) const
{
    BedPreferenceSelection s = *this;
    if (c.bedId)
        s.bedId = *c.bedId;
    if (c.bedNumber)
        s.bedNumber = *c.bedNumber;
    if (c.roomName)
        s.roomName = *c.roomName;
    if (c.instituteId)
        s.instituteId = *c.instituteId;
    if (c.instituteName)
        s.instituteName = *c.instituteName;
    if (c.institutePhoto)
        s.institutePhoto = *c.institutePhoto;
    return s;
}

namespace bed_preference {

BedPreferenceSelection withBed(const BedPreferenceSelection& s, const AllHostelRoom& room, const HostelBed& bed)
{
    BedPreferenceSelection::Changes c;
    c.bedId = bed.id.value;
    c.bedNumber = std::optional<qint64>(bed.bedNumber.value);
    c.roomName = room.roomName.value.isEmpty() ? u"Room"_s : room.roomName.value;
    return s.copyWith(c);
}

QString instituteDisplayName(const AllInstitueLinkHostel& institute)
{
    return institute.insName.isEmpty() ? institute.name : institute.insName;
}

BedPreferenceSelection withInstitute(const BedPreferenceSelection& s, const AllInstitueLinkHostel& institute)
{
    BedPreferenceSelection::Changes c;
    c.instituteId = institute.id;
    c.instituteName = instituteDisplayName(institute);
    c.institutePhoto = institute.insProfilePhoto;
    return s.copyWith(c);
}

bool instituteStepShown(const QString& hostelId, const state::AsyncValue<LinkedInstitutes>* institutes)
{
    if (hostelId.isEmpty() || !institutes)
        return false;
    if (institutes->isLoading())
        return true;
    return !institutes->hasError() && institutes->data && !institutes->data->empty();
}

int selectionStep(bool instituteStep, const BedPreferenceSelection& s)
{
    if (instituteStep && !s.hasInstitute())
        return 0;
    return s.hasBed() ? 2 : 1;
}

int progressIndex(bool instituteStep, const BedPreferenceSelection& s)
{
    const int step = selectionStep(instituteStep, s);
    return instituteStep ? step : step - 1;
}

QString selectionSummary(const BedPreferenceSelection& s)
{
    QStringList parts;
    if (!s.instituteName.isEmpty())
        parts << s.instituteName;
    if (!s.roomName.isEmpty())
        parts << s.roomName;
    if (s.bedNumber)
        parts << u"Bed "_s + QString::number(*s.bedNumber);
    return parts.join(u"   •   "_s);
}

std::optional<QString> continueRefusal(const QString& hostelId, const LinkedInstitutes& institutes,
                                       const BedPreferenceSelection& s)
{
    if (s.bedId.isEmpty())
        return u"Please select a bed"_s;
    if (!hostelId.isEmpty() && !institutes.empty() && s.instituteName.isEmpty())
        return u"Please select your institute"_s;
    return std::nullopt;
}

ApplicationFormPreviewArgs previewArgsWithChoice(const ApplicationFormPreviewArgs& args, const BedPreferenceSelection& s)
{
    ApplicationFormPreviewArgs next = args;
    boost::json::object extra(args.extraData, boost::json::storage_ptr());
    extra["bed_id"] = s.bedId.toStdString();
    if (!s.instituteName.isEmpty())
        extra["previous_hostel_institute_name"] = s.instituteId.toStdString();  // the id, as the service expects
    next.extraData = std::move(extra);
    return next;
}

namespace {

double w(double v) { return ScreenAdapter::w(v); }
double h(double v) { return ScreenAdapter::h(v); }
double r(double v) { return ScreenAdapter::r(v); }

// A widget that paints the card decoration behind its layout.
class Card : public QWidget {
public:
    explicit Card(double radius, QWidget* parent = nullptr) : QWidget(parent), m_radius(radius)
    {
        const int m = cardShadowMargin();
        m_inner = new QVBoxLayout(this);
        m_inner->setContentsMargins(m + int(w(18)), m + int(h(16)), m + int(w(18)), m + int(h(16)));
        m_inner->setSpacing(int(h(12)));
    }
    QVBoxLayout* inner() const { return m_inner; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int m = cardShadowMargin();
        ui::paintDecoration(p, QRectF(rect()).adjusted(m, m, -m, -m), cardDecoration(m_radius));
    }

private:
    double m_radius;
    QVBoxLayout* m_inner;
};

// The bed icon on the primary gradient with a glow.
class GradientIconBadge : public QWidget {
public:
    explicit GradientIconBadge(QWidget* parent = nullptr) : QWidget(parent)
    {
        const int px = int(std::round(r(52)));
        setFixedSize(px + 12, px + 12);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(6, 4, -6, -8);
        ui::paintDecoration(p, box, ui::BoxDecoration{Qt::transparent, Qt::transparent, 0, r(16),
                                                      {ui::Shadow{ui::withAlpha(ui::scheme().primary, 0.35), 4, 12, 0}}});
        p.setPen(Qt::NoPen);
        p.setBrush(primaryGradient(box));
        p.drawRoundedRect(box, r(16), r(16));
        const double icon = box.width() * 0.52;
        paintBedIcon(p, BedIcon::bed, QRectF(box.center().x() - icon / 2, box.center().y() - icon / 2, icon, icon),
                     ui::scheme().onPrimary);
    }
};

// A soft capsule of one colour holding an icon and a text.
class SoftStatPill : public QWidget {
public:
    SoftStatPill(BedIcon icon, QColor color, QWidget* parent = nullptr) : QWidget(parent), m_color(color)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(int(w(10)), int(h(5)), int(w(12)), int(h(5)));
        row->setSpacing(int(w(6)));
        row->addWidget(bedIconWidget(icon, [color] { return color; }, 15));
        m_text = new ui::StyledLabel(QString(), ui::TextStyle::bodySmall, [color] { return color; });
        m_text->setWeight(700);
        row->addWidget(m_text);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    void setText(const QString& t) { m_text->setText(t); }
    QString text() const { return m_text->text(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ui::withAlpha(m_color, 0.12));
        p.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
    }

private:
    QColor m_color;
    ui::StyledLabel* m_text;
};

// Fades and scales a widget in or out (250 ms) as it comes and goes.
void fadeVisible(QWidget* wgt, bool visible)
{
    if (wgt->isVisibleTo(wgt->parentWidget()) == visible)
        return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(wgt->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(wgt);
        wgt->setGraphicsEffect(effect);
    }
    auto* anim = new QPropertyAnimation(effect, "opacity", wgt);
    anim->setDuration(250);
    anim->setStartValue(visible ? 0.0 : 1.0);
    anim->setEndValue(visible ? 1.0 : 0.0);
    if (visible)
        wgt->show();
    else
        QObject::connect(anim, &QPropertyAnimation::finished, wgt, [wgt] {
            if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(wgt->graphicsEffect()); e && e->opacity() < 0.5)
                wgt->hide();
        });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace

// ---- header ----

class PageHeader : public QWidget {
public:
    PageHeader(std::function<void()> clear, QWidget* parent = nullptr) : QWidget(parent)
    {
        auto* card = new Card(26);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(card);
        auto* top = new QHBoxLayout;
        top->setSpacing(int(w(14)));
        top->addWidget(new GradientIconBadge);
        auto* col = new QVBoxLayout;
        col->setSpacing(2);
        auto* title = new ui::StyledLabel(u"Select Your Bed"_s, ui::TextStyle::headlineLarge, [] { return Tokens::of().strongText(); });
        title->setSizeOverride(20);
        title->setWeight(700);
        col->addWidget(title);
        auto* subtitle = new ui::StyledLabel(u"Choose your preferred hostel room & bed"_s, ui::TextStyle::bodyMedium,
                                             [] { return Tokens::of().mutedText(); });
        subtitle->setMaxLines(1);
        col->addWidget(subtitle);
        top->addLayout(col, 1);
        card->inner()->addLayout(top);

        auto* stats = new QHBoxLayout;
        m_available = new SoftStatPill(BedIcon::bed, Tokens::green());
        m_available->setObjectName(u"availableBeds"_s);
        stats->addWidget(m_available);
        stats->addStretch(1);
        m_clear = new QWidget;
        m_clear->setObjectName(u"clearSelection"_s);
        m_clear->setCursor(Qt::PointingHandCursor);
        auto* clearRow = new QHBoxLayout(m_clear);
        clearRow->setContentsMargins(int(w(12)), int(h(6)), int(w(12)), int(h(6)));
        clearRow->setSpacing(int(w(6)));
        clearRow->addWidget(bedIconWidget(BedIcon::eraser, [] { return Tokens::red(); }, 16));
        auto* clearText = new ui::StyledLabel(u"Clear Selection"_s, ui::TextStyle::bodySmall, [] { return Tokens::red(); });
        clearText->setWeight(600);
        clearRow->addWidget(clearText);
        m_clear->installEventFilter(this);
        m_clear->hide();
        m_onClear = std::move(clear);
        stats->addWidget(m_clear);
        card->inner()->addLayout(stats);
    }
    void setStats(int available, bool clearOffered)
    {
        m_available->setText(QString::number(available) + u" Available Beds"_s);
        fadeVisible(m_clear, clearOffered);
    }
    QString availableText() const { return m_available->text(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_clear && e->type() == QEvent::Paint) {
            QPainter p(m_clear);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(ui::withAlpha(Tokens::red(), 0.10));
            p.drawRoundedRect(m_clear->rect(), m_clear->height() / 2.0, m_clear->height() / 2.0);
            return false;
        }
        if (o == m_clear && e->type() == QEvent::MouseButtonRelease) {
            if (m_onClear)
                m_onClear();
            return true;
        }
        return QWidget::eventFilter(o, e);
    }

private:
    SoftStatPill* m_available;
    QWidget* m_clear;
    std::function<void()> m_onClear;
};

// ---- steps ----

class StepProgress : public QWidget {
public:
    StepProgress(QWidget* parent = nullptr) : QWidget(parent)
    {
        auto* card = new Card(22);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(card);
        m_canvas = new Canvas(this);
        m_canvas->setMinimumHeight(int(r(32) + h(6) + 2 * QFontMetrics(labelFont(true)).height() + 4));
        card->inner()->addWidget(m_canvas);
    }
    void setSteps(QStringList labels, int current)
    {
        m_labels = std::move(labels);
        m_current = current;
        m_canvas->update();
    }
    QStringList labels() const { return m_labels; }
    int current() const { return m_current; }

private:
    static QFont labelFont(bool bold)
    {
        QFont f = ui::textFont(ui::TextStyle::bodySmall);
        f.setBold(bold);
        return f;
    }
    class Canvas : public QWidget {
    public:
        explicit Canvas(StepProgress* owner) : m_owner(owner) {}

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const Tokens t = Tokens::of();
            const QStringList& labels = m_owner->m_labels;
            const int c = m_owner->m_current;
            const int n = int(labels.size());
            if (n == 0)
                return;
            const double slot = double(width()) / n;
            const double d = r(32);
            const QColor primary = ui::scheme().primary;
            for (int i = 0; i < n; ++i) {
                const double cx = slot * (i + 0.5);
                const QRectF circle(cx - d / 2, 1, d, d);
                // The connector before every circle but the first.
                if (i > 0) {
                    const double from = slot * (i - 0.5) + d / 2 + w(6);
                    const double to = circle.left() - w(6);
                    p.setPen(Qt::NoPen);
                    p.setBrush(i <= c ? primary : t.border());
                    p.drawRoundedRect(QRectF(from, circle.center().y() - 1.5, std::max(0.0, to - from), 3), 1.5, 1.5);
                }
                QFont numberFont = labelFont(true);
                if (i < c) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(primaryGradient(circle));
                    p.drawEllipse(circle);
                    paintBedIcon(p, BedIcon::check, circle.adjusted(d * 0.25, d * 0.25, -d * 0.25, -d * 0.25), ui::scheme().onPrimary);
                } else if (i == c) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(ui::withAlpha(primary, 0.12));
                    p.drawEllipse(circle.adjusted(-3, -3, 3, 3));  // the soft glow
                    p.setPen(QPen(primary, 2));
                    p.setBrush(ui::withAlpha(primary, 0.14));
                    p.drawEllipse(circle.adjusted(1, 1, -1, -1));
                    p.setFont(numberFont);
                    p.setPen(primary);
                    p.drawText(circle, Qt::AlignCenter, QString::number(i + 1));
                } else {
                    p.setPen(QPen(t.border(), 1.2));
                    p.setBrush(t.inset());
                    p.drawEllipse(circle.adjusted(0.6, 0.6, -0.6, -0.6));
                    p.setFont(numberFont);
                    p.setPen(t.mutedText());
                    p.drawText(circle, Qt::AlignCenter, QString::number(i + 1));
                }
                p.setFont(labelFont(i == c));
                p.setPen(i == c ? primary : (i < c ? t.strongText() : t.mutedText()));
                const QRectF label(slot * i + 2, circle.bottom() + h(6), slot - 4, height() - circle.bottom() - h(6));
                p.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, labels[i]);
            }
        }

    private:
        StepProgress* m_owner;
    };
    Canvas* m_canvas;
    QStringList m_labels;
    int m_current = 0;
};

// ---- institute ----

class InstituteSelectorCard : public QWidget {
public:
    InstituteSelectorCard(std::function<void()> open, QWidget* parent = nullptr) : QWidget(parent), m_open(std::move(open))
    {
        auto* card = new Card(22);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(card);
        card->inner()->addWidget(new SectionTitle(BedIcon::building, u"Previous Institute"_s, u"Pick the institute you are coming from"_s));
        m_field = new QWidget;
        m_field->setObjectName(u"instituteField"_s);
        m_field->setCursor(Qt::PointingHandCursor);
        m_field->installEventFilter(this);
        m_row = new QHBoxLayout(m_field);
        m_row->setContentsMargins(int(w(14)), int(h(12)), int(w(14)), int(h(12)));
        m_row->setSpacing(int(w(12)));
        card->inner()->addWidget(m_field);
        setSelection(BedPreferenceSelection::empty);
    }
    void setSelection(const BedPreferenceSelection& s)
    {
        if (m_built && s.hasInstitute() == m_chosen && s.instituteName == m_name && s.institutePhoto == m_photo)
            return;
        m_built = true;
        m_chosen = s.hasInstitute();
        m_name = s.instituteName;
        m_photo = s.institutePhoto;
        while (QLayoutItem* item = m_row->takeAt(0)) {
            if (item->widget()) {
                item->widget()->hide();
                item->widget()->deleteLater();
            }
            delete item;
        }
        if (m_chosen) {
            if (!m_photo.isEmpty())
                m_row->addWidget(ui::MyImage::circularImage(m_photo, 36, 36));
            else
                m_row->addWidget(iconTile(ui::withAlpha(ui::scheme().primary, 0.12), [] { return ui::scheme().primary; }));
            auto* name = new ui::StyledLabel(m_name, ui::TextStyle::headlineMediumOne, [] { return Tokens::of().strongText(); });
            name->setObjectName(u"instituteName"_s);
            name->setWeight(700);
            name->setMaxLines(1);
            m_row->addWidget(name, 1);
            m_row->addWidget(bedIconWidget(BedIcon::checkCircle, [] { return Tokens::green(); }, 20));
        } else {
            m_row->addWidget(iconTile(Tokens::of().tileSurface(), [] { return QColor::fromRgba(0xFF526275); }));
            auto* hint = new ui::StyledLabel(u"Select Institute"_s, ui::TextStyle::bodyMedium, [] { return Tokens::of().mutedText(); });
            hint->setObjectName(u"instituteName"_s);
            m_row->addWidget(hint, 1);
            m_row->addWidget(bedIconWidget(BedIcon::chevronRight, [] { return Tokens::grey(); }, 18));
        }
        m_field->update();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_field && e->type() == QEvent::Paint) {
            QPainter p(m_field);
            p.setRenderHint(QPainter::Antialiasing);
            const Tokens t = Tokens::of();
            const double bw = m_chosen ? 1.5 : 1.0;
            p.setPen(QPen(m_chosen ? ui::withAlpha(ui::scheme().primary, 0.5) : t.border(), bw));
            p.setBrush(m_chosen ? ui::withAlpha(ui::scheme().primary, 0.06) : t.inset());
            p.drawRoundedRect(QRectF(m_field->rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2), r(16), r(16));
            return false;
        }
        if (o == m_field && e->type() == QEvent::MouseButtonRelease) {
            if (m_open)
                m_open();
            return true;
        }
        return QWidget::eventFilter(o, e);
    }

private:
    static QWidget* iconTile(QColor fill, std::function<QColor()> color)
    {
        class Tile : public QWidget {
        public:
            Tile(QColor fill, std::function<QColor()> color) : m_fill(fill), m_color(std::move(color))
            {
                const int px = int(std::round(r(36)));
                setFixedSize(px, px);
            }

        protected:
            void paintEvent(QPaintEvent*) override
            {
                QPainter p(this);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(m_fill);
                p.drawRoundedRect(rect(), r(10), r(10));
                const double s = width() * 0.56;
                paintBedIcon(p, BedIcon::institute, QRectF((width() - s) / 2, (height() - s) / 2, s, s), m_color());
            }

        private:
            QColor m_fill;
            std::function<QColor()> m_color;
        };
        return new Tile(fill, std::move(color));
    }
    std::function<void()> m_open;
    QWidget* m_field;
    QHBoxLayout* m_row;
    bool m_built = false;
    bool m_chosen = false;
    QString m_name, m_photo;
};

// ---- the action bar ----

class ContinueButton : public QWidget {
public:
    explicit ContinueButton(std::function<void()> onTap, QWidget* parent = nullptr) : QWidget(parent), m_onTap(std::move(onTap))
    {
        setObjectName(u"continueButton"_s);
        setFixedHeight(int(std::round(h(56))) + 8);
        m_scale.setDuration(120);
        m_scale.setStartValue(1.0);
        m_scale.setEndValue(1.0);
        connect(&m_scale, &QVariantAnimation::valueChanged, this, [this] { update(); });
        m_look.setDuration(260);
        m_look.setStartValue(0.0);
        m_look.setEndValue(0.0);
        connect(&m_look, &QVariantAnimation::valueChanged, this, [this] { update(); });
        setCursor(Qt::ForbiddenCursor);
    }
    void setEnabledLook(bool enabled)
    {
        if (enabled == m_enabled)
            return;
        m_enabled = enabled;
        setCursor(enabled ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        m_look.stop();
        m_look.setStartValue(m_look.currentValue().isValid() ? m_look.currentValue() : QVariant(enabled ? 0.0 : 1.0));
        m_look.setEndValue(enabled ? 1.0 : 0.0);
        m_look.start();
    }
    bool enabledLook() const { return m_enabled; }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && m_enabled)
            setPressed(true);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool was = m_pressed;
        setPressed(false);
        // Disabled: no reaction at all.
        if (was && m_enabled && rect().contains(e->position().toPoint()) && m_onTap)
            m_onTap();
    }
    void leaveEvent(QEvent*) override { setPressed(false); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Tokens t = Tokens::of();
        const double s = m_scale.currentValue().isValid() ? m_scale.currentValue().toDouble() : 1.0;
        QRectF box = QRectF(rect()).adjusted(2, 1, -2, -7);
        p.translate(box.center());
        p.scale(s, s);
        p.translate(-box.center());
        const double radius = r(18);
        // The disabled look, with the enabled one faded in over it.
        const double k = m_look.currentValue().isValid() ? m_look.currentValue().toDouble() : (m_enabled ? 1.0 : 0.0);
        p.setPen(QPen(t.border(), 1));
        p.setBrush(t.inset());
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        if (k > 0) {
            p.save();
            p.setOpacity(k);
            ui::paintDecoration(p, box, ui::BoxDecoration{Qt::transparent, Qt::transparent, 0, radius,
                                                          {ui::Shadow{ui::withAlpha(ui::scheme().primary, 0.35), 4, 12, 0}}});
            p.setPen(Qt::NoPen);
            p.setBrush(primaryGradient(box));
            p.drawRoundedRect(box, radius, radius);
            p.restore();
        }
        const QColor fg = ui::lerpColor(Tokens::grey(), ui::scheme().onPrimary, k);
        QFont f = ui::textFont(ui::TextStyle::headlineMediumOne);
        f.setBold(true);
        p.setFont(f);
        const QString label = u"Continue"_s;
        const double textW = QFontMetricsF(f).horizontalAdvance(label);
        const double icon = r(20);
        const double total = textW + w(8) + icon;
        const double x = box.center().x() - total / 2;
        p.setPen(fg);
        p.drawText(QRectF(x, box.top(), textW + 2, box.height()), Qt::AlignVCenter | Qt::AlignLeft, label);
        paintBedIcon(p, BedIcon::arrowRight, QRectF(x + textW + w(8), box.center().y() - icon / 2, icon, icon), fg);
    }

private:
    void setPressed(bool pressed)
    {
        if (pressed == m_pressed)
            return;
        m_pressed = pressed;
        m_scale.stop();
        m_scale.setStartValue(m_scale.currentValue().isValid() ? m_scale.currentValue() : QVariant(1.0));
        m_scale.setEndValue(pressed ? 0.97 : 1.0);
        m_scale.start();
    }
    std::function<void()> m_onTap;
    bool m_enabled = false;
    bool m_pressed = false;
    QVariantAnimation m_scale;
    QVariantAnimation m_look;  // 0: disabled, 1: enabled
};

class StickyActionBar : public QWidget {
public:
    StickyActionBar(std::function<void()> onContinue, QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(u"stickyActionBar"_s);
        auto* outer = new QHBoxLayout(this);
        outer->setContentsMargins(int(w(16)), int(h(12)) + 6, int(w(16)), int(h(12)));
        auto* column = new QWidget;
        column->setMaximumWidth(int(w(840)));
        auto* col = new QVBoxLayout(column);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(int(h(10)));

        m_helper = new QWidget;
        m_helper->setObjectName(u"helperRow"_s);
        auto* helper = new QHBoxLayout(m_helper);
        helper->setContentsMargins(0, 0, 0, 0);
        helper->setSpacing(int(w(8)));
        helper->addWidget(bedIconWidget(BedIcon::pointer, [] { return Tokens::of().mutedText(); }, 18));
        auto* hint = new ui::StyledLabel(u"Tap an available bed to choose it"_s, ui::TextStyle::bodyMedium,
                                         [] { return Tokens::of().mutedText(); });
        hint->setMaxLines(2);
        helper->addWidget(hint, 1);
        col->addWidget(m_helper);

        m_summaryRow = new QWidget;
        m_summaryRow->setObjectName(u"summaryRow"_s);
        auto* summary = new QHBoxLayout(m_summaryRow);
        summary->setContentsMargins(0, 0, 0, 0);
        summary->setSpacing(int(w(10)));
        summary->addWidget(bedIconWidget(BedIcon::badge, [] { return Tokens::green(); }, 22));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* caption = new ui::StyledLabel(u"YOUR SELECTION"_s, ui::TextStyle::bodySmall, [] { return Tokens::of().mutedText(); });
        QFont cf = caption->font();
        cf.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        caption->setFont(cf);
        caption->setText(u"Your Selection"_s);
        texts->addWidget(caption);
        m_summary = new ui::StyledLabel(QString(), ui::TextStyle::headlineMediumOne, ui::role::primary());
        m_summary->setObjectName(u"selectionSummary"_s);
        m_summary->setWeight(700);
        m_summary->setMaxLines(1);
        texts->addWidget(m_summary);
        summary->addLayout(texts, 1);
        m_summaryRow->hide();
        col->addWidget(m_summaryRow);

        m_continue = new ContinueButton(std::move(onContinue));
        col->addWidget(m_continue);
        outer->addWidget(column);
    }
    void setSelection(const BedPreferenceSelection& s)
    {
        m_helper->setVisible(!s.hasBed());
        m_summaryRow->setVisible(s.hasBed());
        m_summary->setFullText(selectionSummary(s));
        m_continue->setEnabledLook(s.hasBed());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const Tokens t = Tokens::of();
        // An upward soft shadow, then the bar with its top border.
        for (int i = 1; i <= 6; ++i) {
            p.fillRect(QRectF(0, 6 - i, width(), 1), ui::withAlpha(ui::scheme().shadowOr(), 0.05 * (7 - i) / 6.0));
        }
        p.fillRect(QRectF(0, 6, width(), height() - 6), ui::currentTheme().card());
        p.fillRect(QRectF(0, 6, width(), 1), ui::withAlpha(t.border(), 0.7));
    }

private:
    QWidget* m_helper;
    QWidget* m_summaryRow;
    ui::StyledLabel* m_summary;
    ContinueButton* m_continue;
};

}  // namespace bed_preference

// ---- the page ----

BedPreferencePage::BedPreferencePage(const PageContext& context)
    : Page(context), m_args(values().get<BedPreferenceArgs>(u"args"))
{
    setObjectName(u"bedPreferencePage"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(false);
    auto* centre = new QHBoxLayout(canvas);
    centre->setContentsMargins(int(ScreenAdapter::w(10)), int(ScreenAdapter::h(14)), int(ScreenAdapter::w(10)),
                               int(ScreenAdapter::h(14)));
    auto* column = new QWidget;
    column->setMaximumWidth(int(ScreenAdapter::w(840)) + 2 * cardShadowMargin());
    auto* col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    centre->addWidget(column);
    scroll->setWidget(canvas);
    root->addWidget(scroll, 1);

    m_header = new PageHeader([this] { clearSelection(); });
    col->addWidget(m_header);
    m_steps = new StepProgress;
    col->addWidget(m_steps);
    if (!m_args.hostelId.isEmpty()) {
        m_instituteCard = new InstituteSelectorCard([this] {
            QPointer<BedPreferencePage> self(this);
            detach([](QPointer<BedPreferencePage> self, QString hostelId) -> QCoro::Task<> {
                if (!self)
                    co_return;
                const std::optional<AllInstitueLinkHostel> chosen = co_await self->showLinkedInstituteDialog(hostelId);
                if (self && chosen)
                    self->chooseInstitute(*chosen);
            }(self, m_args.hostelId), "institute dialog");
        });
        col->addWidget(m_instituteCard);
    }
    m_beds = new BedSection([this](const AllHostelRoom& room, const HostelBed& bed) { chooseBed(room, bed); },
                            [this] { retryRooms(); });
    col->addWidget(m_beds);
    col->addStretch(1);

    m_actions = new StickyActionBar([this] { onNext(); });
    root->addWidget(m_actions);

    m_rooms.watch(scope(), getConsectiveBedsProvider(m_args.hostelUnitId), this, [this] { refresh(); });
    if (!m_args.hostelId.isEmpty())
        m_institutes.watch(scope(), getLinkedInstituteProvider(m_args.hostelId), this, [this] { refresh(); });
    refresh();
}

const state::AsyncValue<LinkedInstitutes>* BedPreferencePage::institutesValue() const
{
    if (m_args.hostelId.isEmpty() || !m_institutes.isWatching())
        return nullptr;
    return &m_institutes.get()->state();
}

void BedPreferencePage::refresh()
{
    const state::AsyncValue<Rooms>& rooms = m_rooms.get()->state();
    const bool instituteStep = instituteStepShown(m_args.hostelId, institutesValue());
    const int available = rooms.isLoading() || rooms.hasError() ? 0 : availableBedCount(rooms.data.value_or(Rooms{}));
    m_header->setStats(available, m_selection.hasBed() || m_selection.hasInstitute());
    QStringList steps;
    if (instituteStep)
        steps << u"Select Institute"_s;
    steps << u"Choose Room"_s << u"Select Bed"_s;
    m_stepLabels = steps;
    m_currentStep = progressIndex(instituteStep, m_selection);
    m_steps->setSteps(steps, m_currentStep);
    if (m_instituteCard)
        m_instituteCard->setSelection(m_selection);
    m_beds->setRooms(rooms, m_selection.bedId);
    m_actions->setSelection(m_selection);
}

void BedPreferencePage::chooseBed(const AllHostelRoom& room, const HostelBed& bed)
{
    if (bed.isPreference.value)
        return;  // locked beds are never chosen
    const BedPreferenceSelection next = withBed(m_selection, room, bed);
    if (next == m_selection)
        return;
    m_selection = next;
    refresh();
}

void BedPreferencePage::chooseInstitute(const AllInstitueLinkHostel& institute)
{
    m_selection = withInstitute(m_selection, institute);
    refresh();
}

void BedPreferencePage::clearSelection()
{
    m_selection = BedPreferenceSelection::empty;
    scope().invalidate(getConsectiveBedsProvider);
    refresh();
}

void BedPreferencePage::retryRooms() { m_rooms.invalidate(); }

void BedPreferencePage::onNext()
{
    const BedPreferenceSelection selection = m_selection;
    LinkedInstitutes institutes;
    if (const auto* v = institutesValue(); v && !v->isLoading() && !v->hasError() && v->data)
        institutes = *v->data;
    if (const std::optional<QString> refusal = continueRefusal(m_args.hostelId, institutes, selection)) {
        ui::successToast(this, *refusal, ui::AppColor::error);
        return;
    }
    ApplicationFormPreviewArgs next = previewArgsWithChoice(m_args.previewArgs, selection);
    AppNavigation nav(this);
    detach([](QCoro::Task<std::any> push) -> QCoro::Task<> { co_await std::move(push); }(
               nav.toApplicationFormPreview(std::any(std::move(next)), m_args.previewArgs.fSId, m_args.previewArgs.flow,
                                            m_args.applicationId, m_args.hostelId)),
           "application preview");
}

namespace {

// The body of the institute dialog: it watches the linked institutes itself.
class InstituteDialogBody : public QWidget {
public:
    InstituteDialogBody(state::Scope& scope, const QString& hostelId, ui::Modal* modal) : m_modal(modal)
    {
        setObjectName(u"instituteDialog"_s);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(int(ScreenAdapter::w(18)), int(ScreenAdapter::h(16)), int(ScreenAdapter::w(18)),
                                int(ScreenAdapter::h(18)));
        col->setSpacing(int(ScreenAdapter::h(12)));
        auto* title = new ui::StyledLabel(u"Select Institute"_s, ui::TextStyle::headlineMediumTwo, [] { return Tokens::of().strongText(); });
        title->setWeight(700);
        col->addWidget(title);
        m_scroll = new QScrollArea;
        m_scroll->setWidgetResizable(true);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        col->addWidget(m_scroll, 1);
        m_list.watch(scope, getLinkedInstituteProvider(hostelId), this, [this] { render(); });
        render();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ui::currentTheme().card());
        p.drawRoundedRect(rect(), ScreenAdapter::r(20), ScreenAdapter::r(20));
    }

private:
    void render()
    {
        const state::AsyncValue<LinkedInstitutes>& v = m_list.get()->state();
        auto* body = new QWidget;
        auto* col = new QVBoxLayout(body);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(int(ScreenAdapter::h(8)));
        const auto message = [&](const QString& text) {
            col->addWidget(new ui::StyledLabel(text, ui::TextStyle::bodyMedium, [] { return Tokens::of().mutedText(); }), 0,
                           Qt::AlignHCenter);
        };
        if (v.isLoading())
            col->addWidget(ui::LoadingIndicator(), 0, Qt::AlignHCenter);
        else if (v.hasError())
            message(u"Something went wrong"_s);
        else if (!v.data || v.data->empty())
            message(u"No data found"_s);
        else
            for (const AllInstitueLinkHostel& institute : *v.data)
                col->addWidget(row(institute));
        col->addStretch(1);
        m_scroll->setWidget(body);
        const QWidget* host = m_modal ? m_modal->parentWidget() : nullptr;
        const int windowH = host ? host->height() : 700;
        const int wanted = body->sizeHint().height() + int(ScreenAdapter::h(80));
        setFixedHeight(std::min(wanted, int(windowH * 0.7)));
    }
    QWidget* row(const AllInstitueLinkHostel& institute)
    {
        class Row : public QWidget {
        public:
            Row(AllInstitueLinkHostel institute, ui::Modal* modal) : m_institute(std::move(institute)), m_modal(modal)
            {
                setObjectName(u"instituteRow"_s);
                setCursor(Qt::PointingHandCursor);
                auto* r = new QHBoxLayout(this);
                r->setContentsMargins(int(ScreenAdapter::w(12)), int(ScreenAdapter::h(10)), int(ScreenAdapter::w(12)),
                                      int(ScreenAdapter::h(10)));
                r->setSpacing(int(ScreenAdapter::w(12)));
                r->addWidget(ui::MyImage::circularImage(m_institute.insProfilePhoto, 38, 38));
                auto* name = new ui::StyledLabel(instituteDisplayName(m_institute), ui::TextStyle::headlineMediumOne,
                                                 [] { return Tokens::of().strongText(); });
                name->setMaxLines(2);
                r->addWidget(name, 1);
                r->addWidget(bedIconWidget(BedIcon::arrowRight, [] { return Tokens::grey(); }, 18));
            }
            const AllInstitueLinkHostel& institute() const { return m_institute; }

        protected:
            void paintEvent(QPaintEvent*) override
            {
                QPainter p(this);
                p.setRenderHint(QPainter::Antialiasing);
                const Tokens t = Tokens::of();
                p.setPen(QPen(t.border(), 1));
                p.setBrush(t.inset());
                p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), ScreenAdapter::r(14), ScreenAdapter::r(14));
            }
            void mouseReleaseEvent(QMouseEvent* e) override
            {
                if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_modal)
                    m_modal->close(std::any(m_institute));
            }

        private:
            AllInstitueLinkHostel m_institute;
            QPointer<ui::Modal> m_modal;
        };
        return new Row(institute, m_modal);
    }

    QPointer<ui::Modal> m_modal;
    QScrollArea* m_scroll;
    state::Watch<state::AsyncHolderPtr<LinkedInstitutes>> m_list;
};

}  // namespace

QCoro::Task<std::optional<AllInstitueLinkHostel>> BedPreferencePage::showLinkedInstituteDialog(QString hostelId)
{
    state::Scope* sc = &scope();
    co_return co_await ui::showModal<AllInstitueLinkHostel>(this, [sc, hostelId](ui::Modal* m) -> QWidget* {
        auto* body = new InstituteDialogBody(*sc, hostelId, m);
        const int windowW = m->parentWidget() ? m->parentWidget()->width() : 600;
        body->setFixedWidth(std::min(int(ScreenAdapter::w(460)), windowW - 32));
        return body;
    });
}

void BedPreferencePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Tokens::of().inset());
}

VANTEL_REGISTER(hostel_bed_pages)
{
    registerPage<BedPreferencePage>("BedPreferencePage");
}

}  // namespace vantel
