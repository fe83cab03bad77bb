#include "member/shell/shell_slots.h"

#include "core/l10n/localization.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/toast.h"

#include <QMap>
#include <QVBoxLayout>

namespace vantel {

namespace {
QMap<QString, ShellSlots::WidgetBuilder>& widgets()
{
    static QMap<QString, ShellSlots::WidgetBuilder> m;
    return m;
}
QMap<QString, ShellSlots::Action>& actions()
{
    static QMap<QString, ShellSlots::Action> m;
    return m;
}
}  // namespace

void ShellSlots::addWidget(const QString& name, WidgetBuilder builder) { widgets().insert(name, std::move(builder)); }
void ShellSlots::addAction(const QString& name, Action action) { actions().insert(name, std::move(action)); }
bool ShellSlots::has(const QString& name) { return widgets().contains(name) || actions().contains(name); }

QWidget* ShellSlots::widget(const QString& name, const PageContext& context, const QStringList& args)
{
    if (auto it = widgets().find(name); it != widgets().end())
        return (*it)(context, args);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("slot:") + name);
    box->setProperty("vantelSlot", name);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* title = new ui::StyledLabel(name, ui::TextStyle::headlineMediumOne);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    auto* note = new ui::StyledLabel(tx("slot_not_built_yet"), ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
    note->setWordWrap(true);
    layout->addWidget(note);
    box->setStyleSheet(QStringLiteral("QWidget[vantelSlot] { border: 1px dashed palette(mid); border-radius: 10px; }"));
    box->setAttribute(Qt::WA_StyledBackground);
    return box;
}

void ShellSlots::run(const QString& name, QWidget* context, const QStringList& args)
{
    if (auto it = actions().find(name); it != actions().end()) {
        (*it)(context, args);
        return;
    }
    ui::successToast(context, name + QStringLiteral(": ") + tx("slot_not_built_yet"), ui::StandardColors::blue);
}

}  // namespace vantel
