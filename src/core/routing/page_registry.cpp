#include "core/routing/page_registry.h"

#include "core/routing/route_row.h"
#include "core/routing/router.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantel {

namespace {
std::map<QString, PageBuilder>& builders()
{
    static std::map<QString, PageBuilder> b;
    return b;
}

void collect(const std::vector<RouteDef>& routes, QSet<QString>& out)
{
    for (const auto& r : routes) {
        if (!r.pageClass.isEmpty() && !r.builder)
            out.insert(r.pageClass);
        collect(r.children, out);
        for (const auto& b : r.branches)
            collect(b, out);
    }
}
}  // namespace

void PageRegistry::add(const QString& pageClass, PageBuilder builder) { builders()[pageClass] = std::move(builder); }
bool PageRegistry::has(const QString& pageClass) { return builders().count(pageClass) != 0; }

QWidget* PageRegistry::build(const QString& pageClass, const PageContext& context)
{
    auto it = builders().find(pageClass);
    if (it == builders().end())
        return makePlaceholderPage(pageClass, context);
    return it->second(context);
}

QStringList PageRegistry::placeholders(const std::vector<RouteDef>& routes)
{
    QSet<QString> named;
    collect(routes, named);
    QStringList out;
    for (const auto& n : named)
        if (!has(n))
            out << n;
    out.sort();
    return out;
}

QStringList PageRegistry::registered()
{
    QStringList out;
    for (const auto& [k, v] : builders())
        out << k;
    return out;
}

namespace {

QLabel* plainLine(const QString& text, int pointSize = 0, bool bold = false)
{
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);  // values come from locations typed by anyone
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    QFont f = l->font();
    if (pointSize)
        f.setPixelSize(pointSize + 4);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

// The label of a branch: its frame's class when it holds a shell, else the
// name, or the path, of its first route.
QString branchLabel(const std::vector<RouteDef>& routes, int index)
{
    for (const RouteDef& r : routes) {
        if (r.kind == RouteDef::Kind::Plain)
            return r.name.isEmpty() ? r.path : r.name;
        if (!r.pageClass.isEmpty())
            return r.pageClass;
        if (r.kind == RouteDef::Kind::Shell)
            return branchLabel(r.children, index);
        if (!r.branches.empty())
            return branchLabel(r.branches.front(), index);
    }
    return QString::number(index);
}

QWidget* placeholderFrame(const QString& pageClass, const PageContext& context)
{
    ShellNavigation* shell = context.shell;
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("placeholder:") + pageClass);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget;
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(8, 4, 8, 4);
    barLayout->addWidget(plainLine(pageClass, 0, true));
    const RouteDef* def = shell->shell();
    if (def->kind == RouteDef::Kind::StatefulShell) {
        auto* group = new QButtonGroup(bar);
        group->setExclusive(true);
        for (int i = 0; i < int(def->branches.size()); ++i) {
            auto* button = new QToolButton;
            button->setText(branchLabel(def->branches[size_t(i)], i));
            button->setCheckable(true);
            button->setAutoRaise(true);
            group->addButton(button, i);
            barLayout->addWidget(button);
        }
        if (auto* current = group->button(shell->currentIndex()))
            current->setChecked(true);
        QPointer<ShellNavigation> nav(shell);
        QObject::connect(group, &QButtonGroup::idClicked, bar, [nav](int id) {
            if (nav)
                nav->goBranch(id);
        });
        QObject::connect(shell, &ShellNavigation::currentIndexChanged, group, [group](int id) {
            if (auto* b = group->button(id))
                b->setChecked(true);
        });
    }
    barLayout->addStretch(1);
    // A hub has many branches: the bar scrolls rather than widening the window.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("placeholderFrameBar"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(bar);
    scroll->setFixedHeight(bar->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(scroll);
    layout->addWidget(shell->branchContainer(), 1);
    return frame;
}

}  // namespace

QWidget* makePlaceholderPage(const QString& pageClass, const PageContext& context)
{
    if (context.shell)
        return placeholderFrame(pageClass, context);
    const RouterState& state = context.route;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("placeholder:") + pageClass);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(6);
    auto* logo = new QLabel;
    logo->setPixmap(QPixmap(QStringLiteral(":/assets/images/vantel_windows.png")));
    logo->setScaledContents(true);
    logo->setFixedSize(48, 48);
    layout->addWidget(logo);
    layout->addSpacing(8);
    layout->addWidget(plainLine(pageClass, 16, true));
    layout->addWidget(plainLine(QStringLiteral("This page is not available yet.")));
    layout->addWidget(plainLine(QStringLiteral("Location: ") + state.uri));
    if (!state.name.isEmpty())
        layout->addWidget(plainLine(QStringLiteral("Route: ") + state.name));
    if (!context.values.all().empty()) {
        layout->addSpacing(8);
        layout->addWidget(plainLine(QStringLiteral("Built with:"), 0, true));
        for (const RouteValue& v : context.values.all()) {
            auto* line = plainLine(v.name + QStringLiteral(": ") + v.text);
            line->setObjectName(QStringLiteral("value:") + v.name);
            layout->addWidget(line);
        }
    }
    layout->addSpacing(8);
    for (auto it = state.pathParameters.begin(); it != state.pathParameters.end(); ++it)
        layout->addWidget(plainLine(QStringLiteral("Path %1: %2").arg(it.key(), it.value())));
    for (auto it = state.queryParameters.begin(); it != state.queryParameters.end(); ++it)
        layout->addWidget(plainLine(QStringLiteral("Query %1: %2").arg(it.key(), it.value())));
    if (state.extra.has_value())
        layout->addWidget(plainLine(QStringLiteral("Extra object: ") + typeLabel(state.extra.type())));
    layout->addStretch(1);
    return page;
}

}  // namespace vantel
