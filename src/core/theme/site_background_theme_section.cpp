#include "core/theme/site_background_theme_section.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/theme/color_picker.h"
#include "core/theme/theme_icons.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::theme {

using ui::scheme;
using ui::withAlpha;
using S = ScreenAdapter;

// ---- site colour text ----

QString siteThemeColorToHex(const QColor& color)
{
    // All eight digits, so that a colour with a small alpha keeps its place
    // values; for an opaque colour this is "#RRGGBB".
    const QString argbText = QStringLiteral("%1").arg(color.rgba(), 8, 16, QLatin1Char('0')).toUpper();
    return u'#' + argbText.mid(2);
}

std::optional<QColor> hexToSiteThemeColor(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    QString t = *text;
    const qsizetype hash = t.indexOf(u'#');
    if (hash >= 0)
        t.replace(hash, 1, QStringLiteral("0xFF"));
    t = t.trimmed();
    bool negative = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return std::nullopt;
    // Read in 64 bits and keep the low four bytes: "#80FF0000" becomes
    // 0xFF80FF0000, which does not fit 32 bits, and is the colour 0x80FF0000.
    bool ok = false;
    const quint64 v = t.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    for (QChar c : t)
        if (!(base == 16 ? std::isxdigit(c.unicode()) && c.unicode() < 128 : c.isDigit() && c.unicode() < 128))
            return std::nullopt;
    const quint64 value = negative ? (~v + 1) : v;
    return QColor::fromRgba(quint32(value & 0xFFFFFFFFu));
}

namespace {

// A rounded box painted from the theme: fill, border, radius.
class Box : public QWidget {
public:
    using ColorFn = std::function<QColor()>;
    Box(ColorFn fill, ColorFn border, double radius, QWidget* parent = nullptr)
        : QWidget(parent), m_fill(std::move(fill)), m_border(std::move(border)), m_radius(radius)
    {
        ui::onThemeChanged(this, [this] { update(); }, false);
    }
    std::function<void()> onTap;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double r = S::r(m_radius);
        QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_hovered && onTap)
            p.setBrush(ui::blend(ui::currentTheme().hover(), m_fill()));
        else
            p.setBrush(m_fill());
        p.setPen(m_border ? QPen(m_border(), 1) : Qt::NoPen);
        p.drawRoundedRect(box, r, r);
    }
    void enterEvent(QEnterEvent*) override
    {
        m_hovered = true;
        update();
    }
    void leaveEvent(QEvent*) override
    {
        m_hovered = false;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (onTap && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            onTap();
    }

private:
    ColorFn m_fill, m_border;
    double m_radius;
    bool m_hovered = false;
};

QPushButton* button(const QString& text, ThemeIcon icon, double iconSize, bool outlined)
{
    auto* b = new QPushButton(escapeMnemonic(text));
    if (outlined)
        b->setProperty("kind", QStringLiteral("outlined"));
    b->setCursor(Qt::PointingHandCursor);
    auto restyle = [b, icon, iconSize, outlined] {
        b->setIcon(themeIcon(icon, outlined ? scheme().primary : scheme().onPrimary, iconSize));
        b->setIconSize(QSize(int(iconSize), int(iconSize)));
    };
    ui::onThemeChanged(b, restyle);
    return b;
}

// The picture of a key in a 16:9 frame; a tap opens it.
class PictureFrame : public QWidget {
public:
    PictureFrame(const QString& key, std::function<void()> onTap) : m_onTap(std::move(onTap))
    {
        m_image = ui::MyImage::normalImage(key);
        m_image->setParent(this);
        m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
        setCursor(Qt::PointingHandCursor);
        QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
        sp.setHeightForWidth(true);
        setSizePolicy(sp);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w * 9 / 16; }
    QSize sizeHint() const override { return {272, 153}; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        m_image->setGeometry(rect());
        // Nested layouts do not always ask for the height of a width: hold it.
        const int want = heightForWidth(width());
        if (minimumHeight() != want)
            setMinimumHeight(want);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && m_onTap)
            m_onTap();
    }

private:
    ui::MyImage* m_image;
    std::function<void()> m_onTap;
};

}  // namespace

// One image card: its number, the picture, remove, edit and view.
class BackgroundImageCard : public Box {
public:
    BackgroundImageCard(int number, const QString& key, std::function<void()> onRemove, std::function<void()> onReplace,
                        std::function<void()> onOpen)
        : Box([] { return scheme().surface; }, [] { return scheme().outlineVariantOr(); }, 12)
    {
        setObjectName(QStringLiteral("BackgroundImageCard"));
        setProperty("imageKey", key);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto* top = new QHBoxLayout;
        top->setContentsMargins(12, 8, 4, 8);
        auto* title = new ui::StyledLabel(tx("background_image") + u' ' + QString::number(number), ui::TextStyle::title);
        title->setObjectName(QStringLiteral("cardTitle"));
        title->setWeight(600);
        title->setMaxLines(1);
        top->addWidget(title, 1);
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removeButton"));
        remove->setToolTip(tx("remove"));
        remove->setAccessibleName(tx("remove"));
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        ui::onThemeChanged(remove, [remove] {
            remove->setIcon(themeIcon(ThemeIcon::trash, scheme().error, 20));
            remove->setIconSize(QSize(20, 20));
        });
        QObject::connect(remove, &QToolButton::clicked, this, [onRemove] { onRemove(); });
        top->addWidget(remove);
        l->addLayout(top);
        auto* middle = new QHBoxLayout;
        middle->setContentsMargins(12, 0, 12, 0);
        middle->addWidget(new PictureFrame(key, onOpen));
        l->addLayout(middle);
        auto* bottom = new QHBoxLayout;
        bottom->setContentsMargins(8, 8, 8, 12);
        bottom->setSpacing(8);
        auto* edit = button(tx("edit"), ThemeIcon::edit, 16, true);
        edit->setObjectName(QStringLiteral("editButton"));
        auto* view = button(tx("view"), ThemeIcon::eye, 16, true);
        view->setObjectName(QStringLiteral("viewButton"));
        QObject::connect(edit, &QPushButton::clicked, this, [onReplace] { onReplace(); });
        QObject::connect(view, &QPushButton::clicked, this, [onOpen] { onOpen(); });
        bottom->addWidget(edit, 1);
        bottom->addWidget(view, 1);
        l->addLayout(bottom);
    }
};

// Cards in wrapping rows, 16 apart both ways, 1 to 3 columns.
class CardGrid : public QWidget {
public:
    CardGrid()
    {
        QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
        sp.setHeightForWidth(true);
        setSizePolicy(sp);
    }
    void setCards(std::vector<QWidget*> cards)
    {
        // Later: a card's own button may be the one that asked for this.
        for (auto* c : m_cards) {
            c->hide();
            c->deleteLater();
        }
        m_cards = std::move(cards);
        for (auto* c : m_cards) {
            c->setParent(this);
            c->show();
        }
        place(width());
        updateGeometry();
    }
    const std::vector<QWidget*>& cards() const { return m_cards; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return layoutHeight(w, false); }
    QSize sizeHint() const override { return {600, layoutHeight(600, false)}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent*) override { place(width()); }

private:
    int layoutHeight(int w, bool apply) const
    {
        if (m_cards.empty() || w <= 0)
            return 0;
        const int gap = 16;
        const int columns = SiteBackgroundThemeSection::columnsFor(w);
        const int cardWidth = (w - (columns - 1) * gap) / columns;
        int y = 0;
        for (size_t row = 0; row * size_t(columns) < m_cards.size(); ++row) {
            int rowHeight = 0;
            for (int c = 0; c < columns; ++c) {
                const size_t i = row * size_t(columns) + size_t(c);
                if (i >= m_cards.size())
                    break;
                QWidget* card = m_cards[i];
                const int h = card->layout() ? card->layout()->totalHeightForWidth(cardWidth) : card->sizeHint().height();
                rowHeight = std::max(rowHeight, h);
            }
            if (apply)
                for (int c = 0; c < columns; ++c) {
                    const size_t i = row * size_t(columns) + size_t(c);
                    if (i < m_cards.size())
                        m_cards[i]->setGeometry(c * (cardWidth + gap), y, cardWidth, rowHeight);
                }
            y += rowHeight + gap;
        }
        return y - gap;
    }
    void place(int w)
    {
        const int h = layoutHeight(w, true);
        if (h != m_lastHeight) {
            m_lastHeight = h;
            updateGeometry();
        }
    }
    std::vector<QWidget*> m_cards;
    int m_lastHeight = -1;
};

// ---- the section ----

int SiteBackgroundThemeSection::columnsFor(double width) { return std::clamp(int(std::floor(width / 296.0)), 1, 3); }

SiteBackgroundThemeSection::SiteBackgroundThemeSection(QStringList images, std::function<void(QStringList)> onImagesChanged,
                                                       std::optional<QColor> siteColor,
                                                       std::function<void(QColor)> onColorChanged, PickOne pickOne,
                                                       PickSeveral pickSeveral, QWidget* parent)
    : QWidget(parent),
      m_images(std::move(images)),
      m_onImagesChanged(std::move(onImagesChanged)),
      m_color(siteColor),
      m_onColorChanged(std::move(onColorChanged)),
      m_pickOne(std::move(pickOne)),
      m_pickSeveral(std::move(pickSeveral))
{
    setObjectName(QStringLiteral("SiteBackgroundThemeSection"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    // 1. Heading and the add button.
    auto* head = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(new ui::StyledLabel(tx("background_image"), ui::TextStyle::headlineMediumOne));
    auto* hint = new ui::StyledLabel(QStringLiteral("Images rotate on the landing page background."), ui::TextStyle::bodyMedium,
                                     ui::role::onSurfaceVariant());
    hint->setWordWrap(true);
    texts->addWidget(hint);
    head->addLayout(texts, 1);
    head->addSpacing(12);
    auto* add = button(QStringLiteral("Add Background Image"), ThemeIcon::add, 18, false);
    add->setObjectName(QStringLiteral("addImageButton"));
    connect(add, &QPushButton::clicked, this, [this] { detach(addImages(), "add background images"); });
    head->addWidget(add, 0, Qt::AlignVCenter);
    l->addLayout(head);
    l->addSpacing(16);

    // 2. The empty box or the cards.
    auto* empty = new Box([] { return withAlpha(scheme().surfaceContainerHighest, 0.35); },
                          [] { return scheme().outlineVariantOr(); }, 12);
    empty->setObjectName(QStringLiteral("emptyImages"));
    auto* el = new QVBoxLayout(empty);
    el->setContentsMargins(16, 36, 16, 36);
    el->setSpacing(0);
    auto* icon = new QLabel;
    ui::onThemeChanged(icon, [icon] { icon->setPixmap(themeIcon(ThemeIcon::image, scheme().onSurfaceVariantOr(), 40).pixmap(40, 40)); });
    el->addWidget(icon, 0, Qt::AlignHCenter);
    el->addSpacing(12);
    auto* none = new ui::StyledLabel(tx("no_file_chosen"), ui::TextStyle::bodyMedium, ui::role::onSurfaceVariant());
    none->setAlignment(Qt::AlignCenter);
    el->addWidget(none);
    el->addSpacing(16);
    auto* addToo = button(QStringLiteral("Add Background Image"), ThemeIcon::add, 18, true);
    addToo->setObjectName(QStringLiteral("addImageButtonEmpty"));
    connect(addToo, &QPushButton::clicked, this, [this] { detach(addImages(), "add background images"); });
    el->addWidget(addToo, 0, Qt::AlignHCenter);
    m_empty = empty;
    l->addWidget(empty);
    m_grid = new CardGrid;
    l->addWidget(m_grid);

    // 3. The colour heading.
    l->addSpacing(28);
    l->addWidget(new ui::StyledLabel(tx("choose_site_theme"), ui::TextStyle::headlineMediumOne));
    l->addSpacing(4);
    auto* colorHint = new ui::StyledLabel(QStringLiteral("Tap the color swatch to pick your site theme color."),
                                          ui::TextStyle::bodyMedium, ui::role::onSurfaceVariant());
    colorHint->setWordWrap(true);
    l->addWidget(colorHint);
    l->addSpacing(12);

    // 4. The colour row.
    auto* row = new Box([] { return scheme().surface; }, [] { return scheme().outlineVariantOr(); }, 12);
    row->setObjectName(QStringLiteral("colorRow"));
    row->setCursor(Qt::PointingHandCursor);
    row->onTap = [this] { detach([](QPointer<SiteBackgroundThemeSection> self) -> QCoro::Task<> {
                                if (self)
                                    co_await self->pickColor();
                            }(this), "pick the site colour"); };
    auto* rl = new QHBoxLayout(row);
    rl->setContentsMargins(16, 12, 16, 12);
    rl->setSpacing(0);
    auto* swatch = new QWidget;
    swatch->setObjectName(QStringLiteral("colorSwatch"));
    swatch->setFixedSize(56, 40);
    swatch->installEventFilter(this);
    m_colorRow = swatch;
    rl->addWidget(swatch);
    rl->addSpacing(16);
    auto* col = new QVBoxLayout;
    col->setSpacing(2);
    auto* text = new ui::StyledLabel(QString(), ui::TextStyle::headlineSmall);
    text->setObjectName(QStringLiteral("colorText"));
    m_colorText = text;
    col->addWidget(text);
    col->addWidget(new ui::StyledLabel(tx("edit"), ui::TextStyle::bodySmall, ui::role::primary()));
    rl->addLayout(col, 1);
    auto* chevron = new QLabel;
    ui::onThemeChanged(chevron, [chevron] {
        chevron->setPixmap(themeIcon(ThemeIcon::chevronRight, scheme().onSurfaceVariantOr(), 22).pixmap(22, 22));
    });
    rl->addWidget(chevron);
    l->addWidget(row);
    l->addStretch(1);

    ui::onThemeChanged(this, [this] { m_colorRow->update(); }, false);
    rebuildCards();
    updateColorRow();
}

bool SiteBackgroundThemeSection::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_colorRow && e->type() == QEvent::Paint) {
        QPainter p(m_colorRow);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(m_colorRow->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(withAlpha(scheme().outline, 0.5), 1));
        p.setBrush(m_color ? *m_color : scheme().surfaceContainerHighest);
        p.drawRoundedRect(r, S::r(8), S::r(8));
        if (!m_color)
            paintThemeIcon(p, ThemeIcon::palette, QRectF(r.center() - QPointF(11, 11), QSizeF(22, 22)),
                           scheme().onSurfaceVariantOr());
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void SiteBackgroundThemeSection::setImages(QStringList images)
{
    m_images = std::move(images);
    rebuildCards();
}

void SiteBackgroundThemeSection::setSiteColor(std::optional<QColor> color)
{
    m_color = color;
    updateColorRow();
}

void SiteBackgroundThemeSection::rebuildCards()
{
    m_empty->setVisible(m_images.isEmpty());
    m_grid->setVisible(!m_images.isEmpty());
    std::vector<QWidget*> cards;
    for (int i = 0; i < m_images.size(); ++i) {
        const QString key = m_images[i];
        QPointer<SiteBackgroundThemeSection> self(this);
        cards.push_back(new BackgroundImageCard(
            i + 1, key,
            [self, i] {
                if (self)
                    self->removeImage(i);
            },
            [self, i] {
                if (self)
                    detach(self->replaceImage(i), "replace a background image");
            },
            [self, key] {
                if (self)
                    self->openImage(key);
            }));
    }
    m_grid->setCards(std::move(cards));
}

void SiteBackgroundThemeSection::updateColorRow()
{
    m_colorText->setText(m_color ? siteThemeColorToHex(*m_color).toUpper() : tx("chose_file"));
    m_colorRow->update();
}

QCoro::Task<> SiteBackgroundThemeSection::addImages()
{
    QPointer<SiteBackgroundThemeSection> self(this);
    if (!m_pickSeveral) {
        auto pick = m_pickOne;  // kept in this frame: the section may go meanwhile
        if (!pick)
            co_return;
        const std::optional<QString> key = co_await pick();
        if (!self || !key)
            co_return;
        QStringList next = self->m_images;
        next << *key;
        if (self->m_onImagesChanged)
            self->m_onImagesChanged(next);
        co_return;
    }
    auto pick = m_pickSeveral;
    const QStringList keys = co_await pick();
    if (!self || keys.isEmpty())
        co_return;
    QStringList next = self->m_images;
    next << keys;
    if (self->m_onImagesChanged)
        self->m_onImagesChanged(next);
}

QCoro::Task<> SiteBackgroundThemeSection::replaceImage(int index)
{
    QPointer<SiteBackgroundThemeSection> self(this);
    auto pick = m_pickOne;
    if (!pick)
        co_return;
    const std::optional<QString> key = co_await pick();
    if (!self || !key)
        co_return;
    // The list may have changed while the user was choosing.
    if (index < 0 || index >= self->m_images.size())
        co_return;
    QStringList next = self->m_images;
    next[index] = *key;
    if (self->m_onImagesChanged)
        self->m_onImagesChanged(next);
}

void SiteBackgroundThemeSection::removeImage(int index)
{
    if (index < 0 || index >= m_images.size())
        return;
    QStringList next = m_images;
    next.removeAt(index);
    if (m_onImagesChanged)
        m_onImagesChanged(next);
}

QCoro::Task<bool> SiteBackgroundThemeSection::pickColor()
{
    QPointer<SiteBackgroundThemeSection> self(this);
    auto report = m_onColorChanged;
    co_return co_await colorPickerDialog(this, [report](QColor c) {
        if (report)
            report(c);
    });
}

void SiteBackgroundThemeSection::openImage(const QString& key)
{
    if (m_openImage) {
        m_openImage(this, key);
        return;
    }
    if (key.isEmpty())
        return;
    // A large preview of the picture.
    detach([](QPointer<QWidget> context, QString key) -> QCoro::Task<> {
        if (!context)
            co_return;
        co_await ui::showModalAny(context, [key](ui::Modal*) {
            auto* body = new QWidget;
            auto* l = new QVBoxLayout(body);
            l->setContentsMargins(0, 0, 0, 0);
            auto* picture = ui::MyImage::normalImage(key, S::h(405), S::w(720));
            picture->setObjectName(QStringLiteral("imagePreview"));
            l->addWidget(picture);
            return ui::dialogPanel(body, S::w(720) + 60);
        });
    }(this, key), "open a background image");
}

}  // namespace vantel::theme
