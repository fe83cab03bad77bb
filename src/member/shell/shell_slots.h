#pragma once

// Named places in the dashboard shell that later modules fill: a widget slot
// (a section of a page) or an action slot (a dialog opened with an id). Until
// a module registers a slot, a placeholder naming it stands in, as for pages
// without a builder.

#include "core/routing/route.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace vantel {

class ShellSlots {
public:
    using WidgetBuilder = std::function<QWidget*(const PageContext& context, const QStringList& args)>;
    using Action = std::function<void(QWidget* context, const QStringList& args)>;

    static void addWidget(const QString& name, WidgetBuilder builder);
    static void addAction(const QString& name, Action action);
    static bool has(const QString& name);

    // The registered section, or a placeholder card naming `name`.
    static QWidget* widget(const QString& name, const PageContext& context, const QStringList& args = {});
    // Runs the registered action, or shows a notice naming `name`.
    static void run(const QString& name, QWidget* context, const QStringList& args = {});
};

}  // namespace vantel
