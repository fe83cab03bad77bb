#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "forms/frame/form_frame.h"
#include "forms/frame/form_frame_parts.h"
#include "forms/frame/form_sizes.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vantel {

using namespace Qt::StringLiterals;
using namespace frame_parts;

namespace {

// One step (dot and title); a left click taps it.
class StepItem : public QWidget {
public:
    StepItem(int index, std::function<void(int)> onTap) : m_index(index), m_onTap(std::move(onTap))
    {
        setObjectName(u"stepItem"_s);
        setProperty("stepIndex", index);
        if (m_onTap)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (m_onTap && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
            e->accept();
            m_onTap(m_index);
        }
    }

private:
    int m_index;
    std::function<void(int)> m_onTap;
};

QWidget* line(int w, int h, QColor color, const char* name)
{
    auto* bar = new QWidget;
    bar->setObjectName(QString::fromLatin1(name));
    bar->setFixedSize(w, h);
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, color);
    bar->setPalette(p);
    return bar;
}

ui::StyledLabel* stepTitle(const QString& text, bool current, double size)
{
    const ui::ColorScheme& c = ui::scheme();
    auto* t = new ui::StyledLabel(text, ui::TextStyle::bodyMedium,
                                  ui::role::fixed(current ? c.primary : c.onSurfaceVariantOr()));
    t->setObjectName(u"stepTitle"_s);
    t->setSizeOverride(size);
    t->setWeight(current ? 600 : 400);
    t->setWordWrap(true);
    t->setMaxLines(2);
    return t;
}

}  // namespace

double AppFormStepper::verticalWidthUnits(double windowWidth) { return responsive(windowWidth, 0, 180, 160, 140); }

AppFormStepper::AppFormStepper(QStringList titles, int current, StepTap onTap, FormKeyPtr formKey, QWidget* parent)
    : QWidget(parent), m_titles(std::move(titles)), m_current(current), m_animatedStep(current),
      m_onTap(std::move(onTap)), m_formKey(std::move(formKey))
{
    setObjectName(u"AppFormStepper"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    rebuild();
    ui::onThemeChanged(this, [this] { rebuild(); }, false);
}

void AppFormStepper::setSteps(QStringList titles, int current)
{
    if (titles == m_titles && current == m_current)
        return;
    m_titles = std::move(titles);
    if (current != m_current)
        m_animatedStep = current;
    m_current = current;
    rebuild();
}

void AppFormStepper::tapStep(int index)
{
    if (!m_onTap)
        return;
    if (index > m_current && m_formKey) {
        // A later step needs the current one filled in; the fields show why not.
        if (m_formKey->validate() == false)
            return;
    }
    m_onTap(index);
}

void AppFormStepper::followWindow()
{
    const double width = formWindowWidth(this);
    if (isMobile(width) != m_horizontal || (!m_horizontal && verticalWidthUnits(width) != m_builtWidthUnits))
        rebuild();
}

void AppFormStepper::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    followWindow();
}

void AppFormStepper::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    followWindow();
}

void AppFormStepper::rebuild()
{
    const double width = formWindowWidth(this);
    m_horizontal = isMobile(width);
    m_builtWidthUnits = m_horizontal ? 0 : verticalWidthUnits(width);
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    const ui::ColorScheme& c = ui::scheme();
    const int dot = px(ScreenAdapter::w(28)) + 2;
    std::function<void(int)> tap;
    if (m_onTap)
        tap = [this](int i) { tapStep(i); };
    auto stateOf = [this](int i) {
        return i == m_current ? StepDot::State::current : i < m_current ? StepDot::State::done : StepDot::State::upcoming;
    };
    // The dot of the step just reached grows in; the others are drawn still.
    const int animated = m_animatedStep;
    m_animatedStep = -1;

    if (m_horizontal) {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(u"stepStrip"_s);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setFixedHeight(px(ScreenAdapter::h(72)));
        scroll->viewport()->setAutoFillBackground(false);
        auto* strip = new QWidget;
        strip->setAutoFillBackground(false);
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(px(ScreenAdapter::w(12)), px(ScreenAdapter::h(8)), px(ScreenAdapter::w(12)),
                                px(ScreenAdapter::h(8)));
        row->setSpacing(0);
        for (int i = 0; i < m_titles.size(); ++i) {
            if (i > 0) {
                // The bar between two items, level with the dots' centres.
                auto* bar = line(px(ScreenAdapter::w(20)), 2, c.outlineVariantOr(), "stepConnector");
                auto* holder = new QWidget;
                auto* hl = new QVBoxLayout(holder);
                hl->setContentsMargins(0, dot / 2 - 1, 0, 0);
                hl->addWidget(bar);
                hl->addStretch(1);
                row->addSpacing(px(ScreenAdapter::w(6)));
                row->addWidget(holder, 0, Qt::AlignTop);
                row->addSpacing(px(ScreenAdapter::w(6)));
            }
            auto* item = new StepItem(i, tap);
            auto* col = new QVBoxLayout(item);
            col->setContentsMargins(0, 0, 0, 0);
            col->setSpacing(0);
            col->addWidget(new StepDot(i + 1, stateOf(i), i == animated), 0, Qt::AlignHCenter);
            col->addSpacing(px(ScreenAdapter::h(4)));
            auto* title = stepTitle(m_titles[i], i == m_current, 10);
            title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            title->setMaximumWidth(px(ScreenAdapter::w(80)));
            col->addWidget(title, 0, Qt::AlignHCenter);
            col->addStretch(1);
            row->addWidget(item, 0, Qt::AlignTop);
        }
        row->addStretch(1);
        scroll->setWidget(strip);
        m_content = scroll;
        static_cast<QVBoxLayout*>(layout())->addWidget(m_content);
        return;
    }

    setFixedWidth(px(ScreenAdapter::w(m_builtWidthUnits)));
    auto* list = new QWidget(this);
    list->setObjectName(u"stepList"_s);
    auto* col = new QVBoxLayout(list);
    col->setContentsMargins(px(ScreenAdapter::w(12)), px(ScreenAdapter::h(20)), px(ScreenAdapter::w(12)),
                            px(ScreenAdapter::h(20)));
    col->setSpacing(0);
    for (int i = 0; i < m_titles.size(); ++i) {
        auto* item = new StepItem(i, tap);
        auto* row = new QHBoxLayout(item);
        row->setContentsMargins(0, px(ScreenAdapter::h(4)), 0, px(ScreenAdapter::h(4)));
        row->setSpacing(0);
        auto* marker = new QVBoxLayout;
        marker->setSpacing(0);
        marker->addWidget(new StepDot(i + 1, stateOf(i), i == animated), 0, Qt::AlignHCenter);
        // No connector after the last step.
        if (i + 1 < m_titles.size())
            marker->addWidget(line(2, px(ScreenAdapter::h(32)), i < m_current ? c.primary : c.outlineVariantOr(),
                                   "stepConnector"),
                              0, Qt::AlignHCenter);
        marker->addStretch(1);
        row->addLayout(marker);
        row->addSpacing(px(ScreenAdapter::w(12)));
        auto* text = new QVBoxLayout;
        text->setSpacing(0);
        text->addSpacing(px(ScreenAdapter::h(4)));
        text->addWidget(stepTitle(m_titles[i], i == m_current, 13));
        text->addStretch(1);
        row->addLayout(text, 1);
        col->addWidget(item);
    }
    col->addStretch(1);
    m_content = list;
    static_cast<QVBoxLayout*>(layout())->addWidget(m_content);
}

}  // namespace vantel
