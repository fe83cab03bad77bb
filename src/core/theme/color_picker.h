#pragma once

// The colour chooser dialog of the website editors: swatch pages ("Primary",
// "Accent", "Custom"), a colour wheel, a shade row, and every pick reported
// to the caller at once.

#include <QColor>
#include <QCoroTask>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vantel::theme {

// One swatch: a base colour and its shades 50, 100, 200 ... 900 (the base is
// shade 500).
struct ColorSwatch {
    QColor base;
    std::vector<std::pair<int, QColor>> shades;  // ascending shade numbers
    bool contains(const QColor& c) const;
};
// The shade range of `base`: lighter shades mix it with white, darker ones
// with black.
ColorSwatch createSwatch(const QColor& base);

namespace ColorPickerColorForWebsite {
// The named swatches of the "Custom" page, in order (41 entries; two share a
// base colour).
const std::vector<std::pair<ColorSwatch, QString>>& colorsNameMap();
}  // namespace ColorPickerColorForWebsite

// The toolkit's swatches of the "Primary" and "Accent" pages, with names.
const std::vector<std::pair<ColorSwatch, QString>>& primarySwatches();
const std::vector<std::pair<ColorSwatch, QString>>& accentSwatches();

// The chooser itself (the dialog's body), for the dialog and for tests.
class ColorPickerPanel : public QWidget {
    Q_OBJECT
public:
    enum class Page { primary, accent, custom, wheel };
    explicit ColorPickerPanel(QColor start, QWidget* parent = nullptr);
    ~ColorPickerPanel() override;
    QColor color() const { return m_color; }
    Page page() const { return m_page; }
    void setPage(Page p);
    // Picks `c` as the user would (reported through colorChanged).
    void pick(const QColor& c);

Q_SIGNALS:
    void colorChanged(QColor color);
    void accepted();
    void rejected();

private:
    void rebuildSwatches();
    void rebuildShades();
    void updateTexts();
    const std::vector<std::pair<ColorSwatch, QString>>* swatchesOf(Page p) const;
    QColor m_color;
    Page m_page = Page::wheel;
    int m_swatch = -1;  // index into the page's swatches, -1 when none holds the colour
    struct Parts;
    std::unique_ptr<Parts> d;
};

// Opens the chooser, starting at the theme's primary colour. `onChanged`
// gets every colour picked, at once (a pick stays reported after Cancel).
// True when closed with OK.
QCoro::Task<bool> colorPickerDialog(QWidget* context, std::function<void(QColor)> onChanged);

}  // namespace vantel::theme
