#include "forms/pages/event/registration_preview_parts.h"

#include "core/json/json.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/routing/router.h"
#include "core/theme/theme_icons.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/my_image.h"
#include "core/ui/widgets/toast.h"
#include "forms/frame/form_sizes.h"
#include "forms/pages/event/event_form_rules.h"
#include "forms/preview/masonry_layout.h"
#include "forms/preview/preview_widgets.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QToolButton>

namespace vantel {

using namespace Qt::StringLiterals;

namespace {

// A masonry grid whose columns follow the window's class.
class DetailsGrid : public QWidget {
public:
    DetailsGrid() : m_layout(new MasonryLayout(formColumnCount(this), this))
    {
        m_layout->setContentsMargins(0, 0, 0, 0);
    }
    void add(QWidget* w) { m_layout->addWidget(w); }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        m_layout->setColumns(formColumnCount(this));
    }

private:
    MasonryLayout* m_layout;
};

}  // namespace

QWidget* registrationPreviewHeader(const QString& title)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new ui::StyledLabel(title, ui::TextStyle::headlineLarge);
    label->setObjectName(u"previewTitle"_s);
    row->addWidget(label, 1);
    auto* edit = new QToolButton;
    edit->setObjectName(u"editForm"_s);
    edit->setAutoRaise(true);
    const int size = int(ScreenAdapter::w(22));
    edit->setIcon(theme::themeIcon(theme::ThemeIcon::edit, ui::AppColor::warning, size));
    edit->setIconSize(QSize(size, size));
    edit->setToolTip(tx("edit"));
    QObject::connect(edit, &QToolButton::clicked, box, [box] {
        if (Router* r = Router::of(box); r && r->canPop())
            r->pop();
    });
    row->addWidget(edit, 0, Qt::AlignTop);
    return box;
}

QWidget* onSpotDetailsGrid(const boost::json::object& details)
{
    auto* grid = new DetailsGrid;
    grid->setObjectName(u"onSpotDetailsGrid"_s);
    for (const auto& member : details) {
        const QString key = json::toQString(member.key());
        const QString value = member.value().is_string() ? json::toQString(member.value().get_string()) : QString();
        const QString title = onSpotKeyTitle(key);
        if (key == u"sample_pic") {
            auto* cell = new QWidget;
            auto* row = new QHBoxLayout(cell);
            row->setContentsMargins(0, int(ScreenAdapter::h(4)), 0, int(ScreenAdapter::h(4)));
            row->addWidget(new ui::StyledLabel(title, ui::TextStyle::bodyMedium));
            row->addWidget(ui::MyImage::rectangeImage(value, 80, 80));
            row->addStretch(1);
            grid->add(cell);
            continue;
        }
        grid->add(new PreviewSubText(title, value));
    }
    return grid;
}

bool announcePaymentAnswer(QWidget* context, const Answered& result)
{
    if (!result.success) {
        ui::successToast(context, u"Report this Error"_s, ui::AppColor::error, result.message);
        return false;
    }
    if (result.message.isEmpty()) {
        // A success without a payment page: nothing was paid, so no success is claimed.
        ui::successToast(context, u"Report this Error"_s, ui::AppColor::error, tx("no_payment_page_came_back"));
        return false;
    }
    ui::successToast(context, u"Process with Payment"_s, ui::StandardColors::grey);
    return true;
}

QString payAndApplyLabel(const std::optional<QString>& amount)
{
    return amount ? u"Rs. "_s + *amount + u" Pay & Apply"_s : txLabel("apply");
}

}  // namespace vantel
