#include "core/theme/color_picker.h"

#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/theme/theme_icons.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/modal.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace vantel::theme {

using ui::argb;
using S = ScreenAdapter;

// ---- swatches ----

bool ColorSwatch::contains(const QColor& c) const
{
    for (const auto& [n, shade] : shades)
        if (shade.rgb() == c.rgb())
            return true;
    return false;
}

ColorSwatch createSwatch(const QColor& base)
{
    // Towards white above 500, towards black below it: the base's share of
    // each lighter shade, and black's share of each darker one.
    static const std::pair<int, double> lighter[] = {{50, 0.10}, {100, 0.30}, {200, 0.50}, {300, 0.70}, {400, 0.85}};
    static const std::pair<int, double> darker[] = {{600, 0.12}, {700, 0.24}, {800, 0.36}, {900, 0.48}};
    ColorSwatch s;
    s.base = base;
    for (const auto& [n, share] : lighter)
        s.shades.emplace_back(n, ui::lerpColor(QColor(Qt::white), base, share));
    s.shades.emplace_back(500, base);
    for (const auto& [n, share] : darker)
        s.shades.emplace_back(n, ui::lerpColor(base, QColor(Qt::black), share));
    return s;
}

namespace {
ColorSwatch fixedSwatch(std::initializer_list<quint32> values, std::initializer_list<int> numbers, int baseIndex)
{
    ColorSwatch s;
    auto n = numbers.begin();
    for (quint32 v : values)
        s.shades.emplace_back(*n++, argb(0xFF000000u | v));
    s.base = s.shades[size_t(baseIndex)].second;
    return s;
}
ColorSwatch primary(std::initializer_list<quint32> v) { return fixedSwatch(v, {50, 100, 200, 300, 400, 500, 600, 700, 800, 900}, 5); }
ColorSwatch accent(std::initializer_list<quint32> v) { return fixedSwatch(v, {100, 200, 400, 700}, 1); }
}  // namespace

const std::vector<std::pair<ColorSwatch, QString>>& primarySwatches()
{
    // The Material Design colour palette.
    static const std::vector<std::pair<ColorSwatch, QString>> list{
        {primary({0xFFEBEE, 0xFFCDD2, 0xEF9A9A, 0xE57373, 0xEF5350, 0xF44336, 0xE53935, 0xD32F2F, 0xC62828, 0xB71C1C}), QStringLiteral("Red")},
        {primary({0xFCE4EC, 0xF8BBD0, 0xF48FB1, 0xF06292, 0xEC407A, 0xE91E63, 0xD81B60, 0xC2185B, 0xAD1457, 0x880E4F}), QStringLiteral("Pink")},
        {primary({0xF3E5F5, 0xE1BEE7, 0xCE93D8, 0xBA68C8, 0xAB47BC, 0x9C27B0, 0x8E24AA, 0x7B1FA2, 0x6A1B9A, 0x4A148C}), QStringLiteral("Purple")},
        {primary({0xEDE7F6, 0xD1C4E9, 0xB39DDB, 0x9575CD, 0x7E57C2, 0x673AB7, 0x5E35B1, 0x512DA8, 0x4527A0, 0x311B92}), QStringLiteral("Deep purple")},
        {primary({0xE8EAF6, 0xC5CAE9, 0x9FA8DA, 0x7986CB, 0x5C6BC0, 0x3F51B5, 0x3949AB, 0x303F9F, 0x283593, 0x1A237E}), QStringLiteral("Indigo")},
        {primary({0xE3F2FD, 0xBBDEFB, 0x90CAF9, 0x64B5F6, 0x42A5F5, 0x2196F3, 0x1E88E5, 0x1976D2, 0x1565C0, 0x0D47A1}), QStringLiteral("Blue")},
        {primary({0xE1F5FE, 0xB3E5FC, 0x81D4FA, 0x4FC3F7, 0x29B6F6, 0x03A9F4, 0x039BE5, 0x0288D1, 0x0277BD, 0x01579B}), QStringLiteral("Light blue")},
        {primary({0xE0F7FA, 0xB2EBF2, 0x80DEEA, 0x4DD0E1, 0x26C6DA, 0x00BCD4, 0x00ACC1, 0x0097A7, 0x00838F, 0x006064}), QStringLiteral("Cyan")},
        {primary({0xE0F2F1, 0xB2DFDB, 0x80CBC4, 0x4DB6AC, 0x26A69A, 0x009688, 0x00897B, 0x00796B, 0x00695C, 0x004D40}), QStringLiteral("Teal")},
        {primary({0xE8F5E9, 0xC8E6C9, 0xA5D6A7, 0x81C784, 0x66BB6A, 0x4CAF50, 0x43A047, 0x388E3C, 0x2E7D32, 0x1B5E20}), QStringLiteral("Green")},
        {primary({0xF1F8E9, 0xDCEDC8, 0xC5E1A5, 0xAED581, 0x9CCC65, 0x8BC34A, 0x7CB342, 0x689F38, 0x558B2F, 0x33691E}), QStringLiteral("Light green")},
        {primary({0xF9FBE7, 0xF0F4C3, 0xE6EE9C, 0xDCE775, 0xD4E157, 0xCDDC39, 0xC0CA33, 0xAFB42B, 0x9E9D24, 0x827717}), QStringLiteral("Lime")},
        {primary({0xFFFDE7, 0xFFF9C4, 0xFFF59D, 0xFFF176, 0xFFEE58, 0xFFEB3B, 0xFDD835, 0xFBC02D, 0xF9A825, 0xF57F17}), QStringLiteral("Yellow")},
        {primary({0xFFF8E1, 0xFFECB3, 0xFFE082, 0xFFD54F, 0xFFCA28, 0xFFC107, 0xFFB300, 0xFFA000, 0xFF8F00, 0xFF6F00}), QStringLiteral("Amber")},
        {primary({0xFFF3E0, 0xFFE0B2, 0xFFCC80, 0xFFB74D, 0xFFA726, 0xFF9800, 0xFB8C00, 0xF57C00, 0xEF6C00, 0xE65100}), QStringLiteral("Orange")},
        {primary({0xFBE9E7, 0xFFCCBC, 0xFFAB91, 0xFF8A65, 0xFF7043, 0xFF5722, 0xF4511E, 0xE64A19, 0xD84315, 0xBF360C}), QStringLiteral("Deep orange")},
        {primary({0xEFEBE9, 0xD7CCC8, 0xBCAAA4, 0xA1887F, 0x8D6E63, 0x795548, 0x6D4C41, 0x5D4037, 0x4E342E, 0x3E2723}), QStringLiteral("Brown")},
        {primary({0xFAFAFA, 0xF5F5F5, 0xEEEEEE, 0xE0E0E0, 0xBDBDBD, 0x9E9E9E, 0x757575, 0x616161, 0x424242, 0x212121}), QStringLiteral("Grey")},
        {primary({0xECEFF1, 0xCFD8DC, 0xB0BEC5, 0x90A4AE, 0x78909C, 0x607D8B, 0x546E7A, 0x455A64, 0x37474F, 0x263238}), QStringLiteral("Blue grey")},
    };
    return list;
}

const std::vector<std::pair<ColorSwatch, QString>>& accentSwatches()
{
    static const std::vector<std::pair<ColorSwatch, QString>> list{
        {accent({0xFF8A80, 0xFF5252, 0xFF1744, 0xD50000}), QStringLiteral("Red accent")},
        {accent({0xFF80AB, 0xFF4081, 0xF50057, 0xC51162}), QStringLiteral("Pink accent")},
        {accent({0xEA80FC, 0xE040FB, 0xD500F9, 0xAA00FF}), QStringLiteral("Purple accent")},
        {accent({0xB388FF, 0x7C4DFF, 0x651FFF, 0x6200EA}), QStringLiteral("Deep purple accent")},
        {accent({0x8C9EFF, 0x536DFE, 0x3D5AFE, 0x304FFE}), QStringLiteral("Indigo accent")},
        {accent({0x82B1FF, 0x448AFF, 0x2979FF, 0x2962FF}), QStringLiteral("Blue accent")},
        {accent({0x80D8FF, 0x40C4FF, 0x00B0FF, 0x0091EA}), QStringLiteral("Light blue accent")},
        {accent({0x84FFFF, 0x18FFFF, 0x00E5FF, 0x00B8D4}), QStringLiteral("Cyan accent")},
        {accent({0xA7FFEB, 0x64FFDA, 0x1DE9B6, 0x00BFA5}), QStringLiteral("Teal accent")},
        {accent({0xB9F6CA, 0x69F0AE, 0x00E676, 0x00C853}), QStringLiteral("Green accent")},
        {accent({0xCCFF90, 0xB2FF59, 0x76FF03, 0x64DD17}), QStringLiteral("Light green accent")},
        {accent({0xF4FF81, 0xEEFF41, 0xC6FF00, 0xAEEA00}), QStringLiteral("Lime accent")},
        {accent({0xFFFF8D, 0xFFFF00, 0xFFEA00, 0xFFD600}), QStringLiteral("Yellow accent")},
        {accent({0xFFE57F, 0xFFD740, 0xFFC400, 0xFFAB00}), QStringLiteral("Amber accent")},
        {accent({0xFFD180, 0xFFAB40, 0xFF9100, 0xFF6D00}), QStringLiteral("Orange accent")},
        {accent({0xFF9E80, 0xFF6E40, 0xFF3D00, 0xDD2C00}), QStringLiteral("Deep orange accent")},
    };
    return list;
}

const std::vector<std::pair<ColorSwatch, QString>>& ColorPickerColorForWebsite::colorsNameMap()
{
    static const std::pair<quint32, const char*> entries[] = {
        {0xFF4169E1, "Royal Blue"},      {0xFFDC143C, "Crimson Red"},      {0xFF008000, "Emerald Green"},
        {0xFF0F52BA, "Sapphire Blue"},   {0xFFE0115F, "Ruby Red"},         {0xFF3E6F95, "Horizon Blue"},
        {0xFF40E0D0, "Turquoise Blue"},  {0xFFFF7F50, "Coral Orange"},     {0xFF0B243D, "Midnight Navy"},
        {0xFF800000, "Garnet Red"},      {0xFF00A86B, "Jade Green"},       {0xFF7FFFD4, "Aquamarine Blue"},
        {0xFFC0D000, "Peridot Green"},   {0xFF007FFF, "Azure Blue"},       {0xFF800000, "Maroon Red"},
        {0xFFFFBF00, "Amber Orange"},    {0xFF0047AB, "Cobalt Blue"},      {0xFF7FFF00, "Chartreuse Green"},
        {0xFF4F83A9, "Steel Blue"},      {0xFFFFA500, "Tangerine Orange"}, {0xFF008080, "Teal Blue"},
        {0xFF2A6F8F, "Harbor Blue"},     {0xFF000080, "Navy Blue"},        {0xFF800020, "Burgundy Red"},
        {0xFF00FFFF, "Cyan Blue"},       {0xFFD9E8F5, "Mist Blue"},        {0xFFCD7F32, "Bronze Brown"},
        {0xFF808000, "Olive Green"},     {0xFFB9C3CE, "Pewter Gray"},      {0xFF2F847C, "Celadon Green"},
        {0xFF87CEEB, "Sky Blue"},        {0xFFCC4E5C, "Terracotta Orange"}, {0xFFE5E4E2, "Platinum Gray"},
        {0xFFFFDAB9, "Peach Orange"},    {0xFF98FF98, "Mint Green"},       {0xFF526275, "Slate Navy"},
        {0xFFC8D4E0, "Fog Blue"},        {0xFF841B2D, "Brick Red"},        {0xFFA0A0A0, "Steel Gray"},
        {0xFF228B22, "Forest Green"},    {0xFFB0E0E6, "Powder Blue"},
    };
    static const std::vector<std::pair<ColorSwatch, QString>> list = [] {
        std::vector<std::pair<ColorSwatch, QString>> out;
        for (const auto& [value, name] : entries)
            out.emplace_back(createSwatch(argb(value)), QString::fromLatin1(name));
        return out;
    }();
    return list;
}

namespace {

QString codeOf(const QColor& c) { return c.name(QColor::HexRgb).toUpper(); }

// The nearest named colour of every page.
QString nameOf(const QColor& c)
{
    QString best;
    double bestDistance = 1e18;
    auto consider = [&](const std::vector<std::pair<ColorSwatch, QString>>& list) {
        for (const auto& [swatch, name] : list)
            for (const auto& [n, shade] : swatch.shades) {
                const double d = std::pow(shade.red() - c.red(), 2) + std::pow(shade.green() - c.green(), 2)
                    + std::pow(shade.blue() - c.blue(), 2);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = name;
                }
            }
    };
    consider(ColorPickerColorForWebsite::colorsNameMap());
    consider(primarySwatches());
    consider(accentSwatches());
    return best;
}

// One colour square: radius 12, a light shadow, a check mark when selected.
class ColorIndicator : public QAbstractButton {
public:
    ColorIndicator(QColor c, bool selected, QWidget* parent = nullptr) : QAbstractButton(parent), m_color(c)
    {
        setCheckable(true);
        setChecked(selected);
        const int side = int(std::lround(S::w(50)));
        setFixedSize(side, side);
        setCursor(Qt::PointingHandCursor);
        setToolTip(codeOf(c));
        setAccessibleName(nameOf(c) + u' ' + codeOf(c));
    }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -2);
        const double radius = std::min(S::r(12), r.height() / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));  // elevation 2
        p.drawRoundedRect(r.translated(0, 1.5), radius, radius);
        p.setBrush(m_color);
        p.drawRoundedRect(r, radius, radius);
        if (isChecked()) {
            const QColor mark = m_color.lightnessF() > 0.6 ? QColor(Qt::black) : QColor(Qt::white);
            paintThemeIcon(p, ThemeIcon::check, r.adjusted(r.width() * 0.25, r.height() * 0.25, -r.width() * 0.25,
                                                            -r.height() * 0.25), mark);
        }
    }

private:
    QColor m_color;
};

// Hue ring (diameter 200, width 16) around a saturation-value square.
class ColorWheel : public QWidget {
public:
    std::function<void(QColor)> onPicked;

    explicit ColorWheel(QWidget* parent = nullptr) : QWidget(parent)
    {
        setFixedSize(200, 200);
        setCursor(Qt::CrossCursor);
        setAccessibleName(QStringLiteral("Wheel"));
    }
    void setColor(const QColor& c)
    {
        const QColor hsv = c.toHsv();
        if (hsv.hsvHueF() >= 0 && hsv.hsvSaturationF() > 0)
            m_hue = hsv.hsvHueF();
        m_sat = hsv.hsvSaturationF();
        m_val = hsv.valueF();
        update();
    }

protected:
    QRectF squareRect() const
    {
        const double inner = 200.0 / 2 - 16;  // inner radius of the ring
        const double half = inner / std::sqrt(2.0);
        return QRectF(100 - half, 100 - half, 2 * half, 2 * half);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QConicalGradient ring(100, 100, 0);
        for (int i = 0; i <= 12; ++i)
            ring.setColorAt(i / 12.0, QColor::fromHsvF(i == 12 ? 0.0f : float(i / 12.0), 1, 1));
        QPainterPath path;
        path.addEllipse(QPointF(100, 100), 100, 100);
        path.addEllipse(QPointF(100, 100), 84, 84);
        p.fillPath(path, ring);
        const QRectF sq = squareRect();
        QPainterPath rounded;
        rounded.addRoundedRect(sq, 4, 4);
        p.setClipPath(rounded);
        QLinearGradient sat(sq.topLeft(), sq.topRight());
        sat.setColorAt(0, Qt::white);
        sat.setColorAt(1, QColor::fromHsvF(float(m_hue), 1, 1));
        p.fillRect(sq, sat);
        QLinearGradient val(sq.topLeft(), sq.bottomLeft());
        val.setColorAt(0, QColor(0, 0, 0, 0));
        val.setColorAt(1, Qt::black);
        p.fillRect(sq, val);
        p.setClipping(false);
        // Markers: the hue on the ring, the colour in the square.
        const double a = m_hue * 2 * M_PI;
        const QPointF onRing(100 + 92 * std::cos(a), 100 - 92 * std::sin(a));
        const QPointF inSquare(sq.left() + m_sat * sq.width(), sq.top() + (1 - m_val) * sq.height());
        p.setBrush(Qt::NoBrush);
        for (const QPointF& pt : {onRing, inSquare}) {
            p.setPen(QPen(Qt::white, 2));
            p.drawEllipse(pt, 6, 6);
            p.setPen(QPen(QColor(0, 0, 0, 90), 1));
            p.drawEllipse(pt, 7.5, 7.5);
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPointF pt = e->position();
        const double r = std::hypot(pt.x() - 100, pt.y() - 100);
        m_dragRing = r >= 84 && r <= 100;
        m_dragSquare = !m_dragRing && squareRect().contains(pt);
        track(pt);
    }
    void mouseMoveEvent(QMouseEvent* e) override { track(e->position()); }
    void mouseReleaseEvent(QMouseEvent*) override { m_dragRing = m_dragSquare = false; }

private:
    void track(const QPointF& pt)
    {
        if (m_dragRing) {
            double a = std::atan2(-(pt.y() - 100), pt.x() - 100) / (2 * M_PI);
            if (a < 0)
                a += 1;
            m_hue = a;
        } else if (m_dragSquare) {
            const QRectF sq = squareRect();
            m_sat = std::clamp((pt.x() - sq.left()) / sq.width(), 0.0, 1.0);
            m_val = std::clamp(1 - (pt.y() - sq.top()) / sq.height(), 0.0, 1.0);
        } else {
            return;
        }
        update();
        if (onPicked)
            onPicked(QColor::fromHsvF(float(m_hue), float(m_sat), float(m_val)));
    }
    double m_hue = 0, m_sat = 1, m_val = 1;
    bool m_dragRing = false, m_dragSquare = false;
};

QWidget* indicatorRow(QWidget* parent) { return new QWidget(parent); }

}  // namespace

// ---- the panel ----

struct ColorPickerPanel::Parts {
    QTabBar* tabs = nullptr;
    QStackedWidget* stack = nullptr;
    QWidget* grid = nullptr;
    QScrollArea* gridScroll = nullptr;
    ColorWheel* wheel = nullptr;
    ui::StyledLabel* shadeHeading = nullptr;
    QWidget* shades = nullptr;
    ui::StyledLabel* swatchName = nullptr;
    ui::StyledLabel* colorName = nullptr;
    ui::StyledLabel* colorCode = nullptr;
};

ColorPickerPanel::ColorPickerPanel(QColor start, QWidget* parent)
    : QWidget(parent), m_color(start.toRgb()), d(new Parts)
{
    setObjectName(QStringLiteral("ColorPickerPanel"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    auto* title = new ui::StyledLabel(tx("select_color"), ui::TextStyle::headlineLarge);
    l->addWidget(title);

    d->tabs = new QTabBar;
    d->tabs->setObjectName(QStringLiteral("colorPickerPages"));
    d->tabs->setDrawBase(false);
    d->tabs->setExpanding(false);
    for (const char* label : {"Primary", "Accent", "Custom", "Wheel"})
        d->tabs->addTab(QString::fromLatin1(label));
    l->addWidget(d->tabs);

    d->stack = new QStackedWidget;
    d->grid = new QWidget;
    d->gridScroll = new QScrollArea;
    d->gridScroll->setWidgetResizable(true);
    d->gridScroll->setFrameShape(QFrame::NoFrame);
    d->gridScroll->setWidget(d->grid);
    d->gridScroll->viewport()->setAutoFillBackground(false);
    d->grid->setAutoFillBackground(false);
    d->stack->addWidget(d->gridScroll);
    auto* wheelHost = new QWidget;
    auto* wl = new QHBoxLayout(wheelHost);
    d->wheel = new ColorWheel;
    d->wheel->onPicked = [this](QColor c) { pick(c); };
    wl->addStretch(1);
    wl->addWidget(d->wheel);
    wl->addStretch(1);
    d->stack->addWidget(wheelHost);
    d->stack->setMinimumHeight(int(S::w(50)) * 3 + 40);
    l->addWidget(d->stack, 1);

    d->shadeHeading = new ui::StyledLabel(QString(), ui::TextStyle::title);
    l->addWidget(d->shadeHeading);
    d->shades = indicatorRow(this);
    auto* sl = new QHBoxLayout(d->shades);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(int(S::w(8)));
    l->addWidget(d->shades);

    d->swatchName = new ui::StyledLabel(QString(), ui::TextStyle::headlineSmall);
    d->colorName = new ui::StyledLabel(QString(), ui::TextStyle::bodySmall);
    d->colorCode = new ui::StyledLabel(QString(), ui::TextStyle::bodySmall);
    d->colorCode->setObjectName(QStringLiteral("colorCode"));
    d->colorCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->addWidget(d->swatchName);
    l->addWidget(d->colorName);
    l->addWidget(d->colorCode);

    // The toolkit's own localised texts, OK on the right.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QCoreApplication::translate("QPlatformTheme", "Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setProperty("kind", QStringLiteral("text"));
    auto* ok = new QPushButton(QCoreApplication::translate("QPlatformTheme", "OK"));
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setProperty("kind", QStringLiteral("text"));
    for (auto* b : {cancel, ok})
        b->setCursor(Qt::PointingHandCursor);
    connect(cancel, &QPushButton::clicked, this, &ColorPickerPanel::rejected);
    connect(ok, &QPushButton::clicked, this, &ColorPickerPanel::accepted);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    l->addLayout(buttons);

    // Open on the page that holds the starting colour; the wheel otherwise.
    Page first = Page::wheel;
    for (Page p : {Page::primary, Page::accent, Page::custom}) {
        for (const auto& [swatch, name] : *swatchesOf(p))
            if (swatch.contains(m_color)) {
                first = p;
                break;
            }
        if (first != Page::wheel)
            break;
    }
    connect(d->tabs, &QTabBar::currentChanged, this, [this](int i) { setPage(Page(i)); });
    d->wheel->setColor(m_color);
    setPage(first);
}

ColorPickerPanel::~ColorPickerPanel() = default;

const std::vector<std::pair<ColorSwatch, QString>>* ColorPickerPanel::swatchesOf(Page p) const
{
    switch (p) {
    case Page::primary:
        return &primarySwatches();
    case Page::accent:
        return &accentSwatches();
    case Page::custom:
        return &ColorPickerColorForWebsite::colorsNameMap();
    case Page::wheel:
        break;
    }
    return nullptr;
}

void ColorPickerPanel::setPage(Page p)
{
    m_page = p;
    if (d->tabs->currentIndex() != int(p)) {
        QSignalBlocker block(d->tabs);
        d->tabs->setCurrentIndex(int(p));
    }
    d->stack->setCurrentIndex(p == Page::wheel ? 1 : 0);
    m_swatch = -1;
    if (const auto* list = swatchesOf(p))
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].first.contains(m_color)) {
                m_swatch = int(i);
                break;
            }
    rebuildSwatches();
    rebuildShades();
    updateTexts();
}

void ColorPickerPanel::pick(const QColor& c)
{
    m_color = c.toRgb();
    if (m_page != Page::wheel) {
        const auto* list = swatchesOf(m_page);
        // A tap on a swatch keeps that swatch even when another holds the same colour.
        if (m_swatch < 0 || !(*list)[size_t(m_swatch)].first.contains(m_color)) {
            m_swatch = -1;
            for (size_t i = 0; i < list->size(); ++i)
                if ((*list)[i].first.contains(m_color)) {
                    m_swatch = int(i);
                    break;
                }
        }
        rebuildSwatches();
    } else {
        d->wheel->setColor(m_color);
    }
    rebuildShades();
    updateTexts();
    Q_EMIT colorChanged(m_color);
}

void ColorPickerPanel::rebuildSwatches()
{
    const auto* list = swatchesOf(m_page);
    delete d->grid->layout();
    qDeleteAll(d->grid->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    if (!list)
        return;
    auto* g = new QGridLayout(d->grid);
    g->setContentsMargins(2, 2, 2, 2);
    g->setHorizontalSpacing(int(S::w(15)));
    g->setVerticalSpacing(int(S::w(10)));
    const int columns = 8;
    for (size_t i = 0; i < list->size(); ++i) {
        const ColorSwatch& swatch = (*list)[i].first;
        auto* b = new ColorIndicator(swatch.base, int(i) == m_swatch, d->grid);
        b->setObjectName(QStringLiteral("swatch"));
        b->setToolTip((*list)[i].second);
        connect(b, &QAbstractButton::clicked, this, [this, i, base = swatch.base] {
            m_swatch = int(i);
            pick(base);
        });
        g->addWidget(b, int(i) / columns, int(i) % columns);
    }
    g->setRowStretch(int(list->size() + columns - 1) / columns, 1);
    g->setColumnStretch(columns, 1);
}

void ColorPickerPanel::rebuildShades()
{
    auto* row = static_cast<QHBoxLayout*>(d->shades->layout());
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    std::vector<QColor> shades;
    if (m_page == Page::wheel) {
        d->shadeHeading->setText(QStringLiteral("Selected color and its shades"));
        for (const auto& [n, c] : createSwatch(m_color).shades)
            shades.push_back(c);
    } else {
        d->shadeHeading->setText(QStringLiteral("Select color shade"));
        if (m_swatch >= 0)
            for (const auto& [n, c] : (*swatchesOf(m_page))[size_t(m_swatch)].first.shades)
                shades.push_back(c);
    }
    d->shadeHeading->setVisible(!shades.empty());
    for (const QColor& c : shades) {
        auto* b = new ColorIndicator(c, c.rgb() == m_color.rgb(), d->shades);
        b->setObjectName(QStringLiteral("shade"));
        const int side = int(std::lround(S::w(34)));
        b->setFixedSize(side, side);
        connect(b, &QAbstractButton::clicked, this, [this, c] { pick(c); });
        row->addWidget(b);
    }
    row->addStretch(1);
}

void ColorPickerPanel::updateTexts()
{
    QString swatchName;
    if (const auto* list = swatchesOf(m_page); list && m_swatch >= 0)
        swatchName = (*list)[size_t(m_swatch)].second;
    d->swatchName->setText(swatchName);
    d->swatchName->setVisible(!swatchName.isEmpty());
    d->colorName->setText(nameOf(m_color));
    d->colorCode->setText(codeOf(m_color));
}

// ---- the dialog ----

QCoro::Task<bool> colorPickerDialog(QWidget* context, std::function<void(QColor)> onChanged)
{
    const QColor start = ui::scheme().primary;
    const std::optional<bool> ok = co_await ui::showModal<bool>(context, [start, onChanged](ui::Modal* modal) {
        auto* panel = new ColorPickerPanel(start);
        QPointer<ui::Modal> target(modal);
        QObject::connect(panel, &ColorPickerPanel::colorChanged, panel, [onChanged](QColor c) {
            if (onChanged)
                onChanged(c);
        });
        QObject::connect(panel, &ColorPickerPanel::accepted, panel, [target] {
            if (target)
                target->close(true);
        });
        QObject::connect(panel, &ColorPickerPanel::rejected, panel, [target] {
            if (target)
                target->close(false);
        });
        QWidget* dialog = ui::dialogPanel(panel, 600);
        dialog->setMinimumWidth(400);
        dialog->setMinimumHeight(500);
        if (!qEnvironmentVariableIsSet("VANTEL_TEST_MODE")) {
            // Rises into place from 200 above with a slight overshoot, once
            // the modal has placed it.
            QPointer<QWidget> target2(dialog);
            QTimer::singleShot(0, dialog, [target2] {
                if (!target2)
                    return;
                const QPoint home = target2->pos();
                auto* anim = new QVariantAnimation(target2);
                anim->setDuration(350);
                anim->setStartValue(0.0);
                anim->setEndValue(1.0);
                QObject::connect(anim, &QVariantAnimation::valueChanged, target2, [target2, home](const QVariant& v) {
                    const double c = QEasingCurve(QEasingCurve::InOutBack).valueForProgress(v.toDouble());
                    if (target2)
                        target2->move(home.x(), home.y() + int(std::lround((c - 1.0) * 200.0)));
                });
                anim->start(QAbstractAnimation::DeleteWhenStopped);
            });
        }
        return dialog;
    });
    co_return ok.value_or(false);
}

}  // namespace vantel::theme
