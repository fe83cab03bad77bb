#include "forms/preview/preview_widgets.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/routing/router.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/multi_image_with_docs.h"
#include "core/ui/widgets/my_image.h"
#include "forms/frame/form_frame.h"
#include "forms/frame/form_sizes.h"
#include "forms/preview/masonry_layout.h"
#include "forms/preview/preview_text_cache.h"
#include "forms/render/form_render_env.h"
#include "forms/subjects/subject_map.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace vantel {

using namespace Qt::StringLiterals;

namespace {


int w(double units) { return int(ScreenAdapter::w(units)); }
int h(double units) { return int(ScreenAdapter::h(units)); }

// A label that runs an action on a left click.
class TapLabel : public ui::StyledLabel {
public:
    TapLabel(const QString& text, ui::TextStyle style, ColorFn color, std::function<void()> onTap)
        : ui::StyledLabel(text, style, std::move(color)), m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap)
            m_onTap();
        ui::StyledLabel::mouseReleaseEvent(e);
    }

private:
    std::function<void()> m_onTap;
};

QString jsonText(const boost::json::value& v)
{
    if (const auto* s = v.if_string())
        return QString::fromUtf8(s->data(), qsizetype(s->size()));
    if (v.is_null())
        return {};
    return QString::fromStdString(boost::json::serialize(v));
}

const boost::json::array& arrayAt(const boost::json::object& o, std::string_view key)
{
    static const boost::json::array none;
    const auto* v = o.if_contains(key);
    return v && v->is_array() ? v->get_array() : none;
}

const boost::json::object& asObject(const boost::json::value& v)
{
    static const boost::json::object none;
    return v.is_object() ? v.get_object() : none;
}

// A box that shows an answer; a tap changes nothing.
QCheckBox* shownBox(const QString& text, bool ticked)
{
    auto* box = new QCheckBox(text);
    box->setChecked(ticked);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QWidget* titleBar(const QString& title)
{
    auto* bar = new QFrame;
    bar->setObjectName(u"previewTitleBar"_s);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, ui::scheme().primaryContainer);
    bar->setPalette(pal);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(w(12), h(8), w(12), h(8));
    auto* label = new ui::StyledLabel(title, ui::TextStyle::headlineSmall,
                                      [] { return ui::scheme().onPrimaryContainer; });
    label->setWordWrap(true);
    row->addWidget(label);
    return bar;
}

// The dialog with the text behind a ticked box.
QCoro::Task<> showCheckboxText(QWidget* context, QString title, QString text)
{
    co_await ui::showModalAny(context, [title, text](ui::Modal* m) -> QWidget* {
        auto* body = new QWidget;
        auto* col = new QVBoxLayout(body);
        col->addWidget(ui::AleartTitle(title, {}, [m] { m->dismiss(); }));
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* inner = new QWidget;
        auto* innerCol = new QVBoxLayout(inner);
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        innerCol->addWidget(line);
        auto* label = new ui::StyledLabel(text, ui::TextStyle::bodyMedium);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        innerCol->addWidget(label);
        innerCol->addStretch(1);
        scroll->setWidget(inner);
        col->addWidget(scroll, 1);
        return ui::dialogPanel(body, 600);
    });
}

QWidget* checklistItem(const FormChecklist& field, QWidget* owner)
{
    const QString& typo = field.formChecklistTypo;
    const QString& answer = field.mainValue;
    if (typo == u"CROPIMAGE") {
        auto* item = new QWidget;
        auto* row = new QHBoxLayout(item);
        row->setContentsMargins(0, 0, 0, 0);
        QString label = field.formChecklistLable;
        if (!field.formChecklistRequired)
            label += optionalMark();
        auto* text = new ui::StyledLabel(label, ui::TextStyle::bodyMedium);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        row->addWidget(ui::MyImage::rectangeImage(answer, 80, 80));
        return item;
    }
    if (typo == u"FILE") {
        std::function<void()> open;
        if (!answer.isEmpty()) {
            QPointer<QWidget> ctx(owner);
            open = [ctx, answer] {
                if (ctx)
                    detach(ui::OpenUrlDocs::openImageDocs(ctx, answer), "preview file");
            };
        }
        return new PreviewDocumentItem(field.formChecklistLable, std::move(open));
    }
    if (typo == u"Same As")
        return shownBox(tx("my_permanent_address_is_same_as_current_address"), answer == u"true");
    if (typo == u"CHECKBOX") {
        auto* item = new QWidget;
        auto* row = new QHBoxLayout(item);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(shownBox(field.formChecklistName, !answer.isEmpty()));
        const QString text = jsonText(field.value.get());
        if (!text.isEmpty()) {
            QPointer<QWidget> ctx(item);
            const QString title = field.formChecklistName;
            auto* view = ui::SmallButton(tx("view"), [ctx, title, text] {
                if (ctx)
                    detach(showCheckboxText(ctx, title, text), "checkbox text");
            }, false);
            view->setObjectName(u"viewText"_s);
            row->addWidget(view);
        }
        row->addStretch(1);
        return item;
    }
    return new PreviewSubText(field.formChecklistLable, answer);
}

// Repeated rows: entries, their rows and the rows' items, each stacked.
QWidget* repeatedRows(const FormSection& section)
{
    auto* box = new QWidget;
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    for (const JsonObject& entry : section.multiData)
        for (const auto& row : arrayAt(entry.get(), "list"))
            for (const auto& item : arrayAt(asObject(row), "item_list")) {
                const auto& o = asObject(item);
                const QString key = o.contains("key") ? jsonText(o.at("key")) : QString();
                auto match = std::find_if(section.formChecklist.begin(), section.formChecklist.end(),
                                          [&](const FormChecklist& f) {
                                              return !f.formChecklistKey.isEmpty() && f.formChecklistKey == key;
                                          });
                if (match == section.formChecklist.end())
                    continue;
                const QString value = o.contains("value") ? jsonText(o.at("value")) : QString();
                col->addWidget(new PreviewSubText(match->formChecklistName, value));
            }
    return box;
}

}  // namespace

QWidget* previewFieldCell(const FormChecklist& field, QWidget* owner) { return checklistItem(field, owner); }

// ---- answer line ----

PreviewSubText::PreviewSubText(const QString& label, const QString& value, QWidget* parent) : QWidget(parent)
{
    QString name = label;
    if (const qsizetype at = name.indexOf(u"Select "_s); at >= 0)
        name.remove(at, 7);
    const QString shown = PreviewTextCache::displayValue(value);
    m_link = PreviewTextCache::isUrl(shown);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_label = new ui::StyledLabel(name + u": "_s, ui::TextStyle::bodyMedium);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(m_label, 0, Qt::AlignTop);
    if (m_link)
        m_value = new TapLabel(shown, ui::TextStyle::bodyMedium, ui::role::primary(), [this] { openValue(); });
    else
        m_value = new ui::StyledLabel(shown, ui::TextStyle::bodyMedium, ui::role::onSurfaceVariant());
    m_value->setObjectName(u"previewValue"_s);
    m_value->setWordWrap(true);
    row->addWidget(m_value, 1, Qt::AlignTop);
}

QString PreviewSubText::text() const { return m_label->text() + m_value->text(); }

bool PreviewSubText::openValue() const
{
    if (!m_link)
        return false;
    QString address = m_value->text();
    // The pattern allows an address without its scheme; the browser needs one.
    if (!address.startsWith(u"http://"_s) && !address.startsWith(u"https://"_s))
        address.prepend(u"https://"_s);
    return ui::MyUtils::openLink(address);
}

// ---- file line ----

PreviewDocumentItem::PreviewDocumentItem(const QString& label, std::function<void()> open, QWidget* parent)
    : QWidget(parent), m_open(std::move(open))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(w(4));
    auto* name = new ui::StyledLabel(label + u':', ui::TextStyle::bodyMedium);
    name->setSizeOverride(14);
    name->setWordWrap(true);
    row->addWidget(name);
    if (m_open) {
        auto* view = new TapLabel(tx("view"), ui::TextStyle::bodyMedium, ui::role::primary(), [this] { this->open(); });
        view->setObjectName(u"openFile"_s);
        row->addWidget(view);
    } else {
        auto* none = new ui::StyledLabel(u"No File"_s, ui::TextStyle::bodyMedium);
        none->setObjectName(u"noFile"_s);
        row->addWidget(none);
    }
    row->addStretch(1);
}

void PreviewDocumentItem::open() const
{
    if (m_open)
        m_open();
}

// ---- header ----

PreviewFormHeader::PreviewFormHeader(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* col = new QVBoxLayout;
    col->addWidget(new ui::StyledLabel(tx("preview") + u" (v-"_s + formVersionText() + u')',
                                       ui::TextStyle::headlineLarge));
    col->addWidget(new ui::StyledLabel(u"Review your application before submitting"_s, ui::TextStyle::bodyMedium,
                                       ui::role::onSurfaceVariant()));
    row->addLayout(col, 1);
    auto* edit = ui::SmallButton(tx("edit"), [this] {
        // Back to the form, whose answers stay as they were.
        if (Router* r = Router::of(this); r && r->canPop())
            r->pop();
    }, false);
    edit->setObjectName(u"editForm"_s);
    edit->setToolTip(tx("edit"));
    row->addWidget(edit, 0, Qt::AlignTop);
}

// ---- section blocks ----

QString previewSectionTitle(const FormSection& section, bool semesterTitle)
{
    if (semesterTitle && section.isSem)
        return section.sectionName + u" - "_s +
               (section.oddSemTypeName.isEmpty() ? section.evenSemTypeName : section.oddSemTypeName);
    QString title = section.sectionName;
    return title.remove(u"Select"_s);
}

QList<NestedSection> previewSubjectGroups(const FormSection& section)
{
    QList<NestedSection> groups;
    for (const NestedSection& g : section.nestedSection)
        if (g.isSelected && g.nestedSubject.isEmpty())
            groups << g;
    return groups;
}

PreviewSectionFields::PreviewSectionFields(const FormSections& sections, QWidget* parent) : QWidget(parent)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    for (const FormSection& section : sections) {
        if (!previewSubjectGroups(section).isEmpty())
            continue;
        col->addSpacing(h(12));
        col->addWidget(titleBar(previewSectionTitle(section, false)));
        col->addSpacing(h(12));
        if (section.sectionControlType == u"ADD_BUTTON")
            col->addWidget(repeatedRows(section));
        else
            col->addWidget(new PreviewFieldGrid(section));
    }
}

PreviewFieldGrid::PreviewFieldGrid(const FormSection& section, QWidget* parent) : QWidget(parent)
{
    auto* flow = new ui::FlowLayout(this, w(12), h(4));
    flow->setContentsMargins(0, 0, 0, 0);
    for (const FormChecklist& field : section.formChecklist) {
        QWidget* item = checklistItem(field, this);
        m_items << item;
        flow->addWidget(item);
    }
    fitItems(0);
}

int PreviewFieldGrid::itemWidth(int available, int columns)
{
    columns = std::clamp(columns, 1, 4);
    if (available <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        available = screen ? screen->availableGeometry().width() : 1280;
    }
    if (columns == 1)
        return available;
    return std::max(1, (available - (columns - 1) * w(12)) / columns);
}

void PreviewFieldGrid::fitItems(int available)
{
    const int width = itemWidth(available, formColumnCount(this));
    for (QWidget* item : m_items)
        item->setFixedWidth(width);
}

void PreviewFieldGrid::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (e->size().width() != e->oldSize().width())
        fitItems(e->size().width());
}

// ---- subject grid ----

PreviewSubjectSection::PreviewSubjectSection(const FormSections& sections, QWidget* parent) : QWidget(parent)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    for (const FormSection& section : sections) {
        const QList<NestedSection> groups = previewSubjectGroups(section);
        if (groups.isEmpty())
            continue;
        col->addSpacing(h(12));
        auto* grid = new QWidget;
        grid->setObjectName(u"subjectGrid"_s);
        auto* masonry = new MasonryLayout(formColumnCount(this), grid);
        for (const NestedSection& group : groups) {
            auto* tile = new QWidget;
            tile->setMaximumWidth(w(480));
            auto* tileCol = new QVBoxLayout(tile);
            tileCol->setContentsMargins(0, 0, 0, 0);
            tileCol->setSpacing(h(8));
            tileCol->addWidget(titleBar(previewSectionTitle(section, true)));
            tileCol->addWidget(new ViewSubjectMap(group));
            masonry->addWidget(tile);
        }
        col->addWidget(grid);
    }
}

// ---- collection entries ----

PreviewCollectionFormFields::PreviewCollectionFormFields(double fieldWidth, QWidget* parent) : QWidget(parent)
{
    auto* flow = new ui::FlowLayout(this, w(20), h(8));
    flow->setContentsMargins(0, 0, 0, 0);
    m_name = new ui::EditTextFormField(tx("name_for_email "), tx("please_enter_name_for_email"));
    m_email = new ui::EditTextFormField(tx("email"), tx("please_enter_email"));
    for (auto* f : {m_name, m_email}) {
        f->setFixedWidth(int(fieldWidth));
        flow->addWidget(f);
    }
}

}  // namespace vantel
