#include "core/routing/page_registry.h"

#include <QLabel>
#include <QScrollArea>
#include <QSet>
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
        return makePlaceholderPage(pageClass, context.route);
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

QWidget* makePlaceholderPage(const QString& pageClass, const RouterState& state)
{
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
    auto addLine = [layout](const QString& text, int pointSize = 0, bool bold = false) {
        auto* l = new QLabel(text);
        l->setTextFormat(Qt::PlainText);  // values come from locations typed by anyone
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setWordWrap(true);
        QFont f = l->font();
        if (pointSize)
            f.setPixelSize(pointSize + 4);
        f.setBold(bold);
        l->setFont(f);
        layout->addWidget(l);
    };
    addLine(pageClass, 16, true);
    addLine(QStringLiteral("This page is not available yet."));
    addLine(QStringLiteral("Location: ") + state.uri);
    if (!state.name.isEmpty())
        addLine(QStringLiteral("Route: ") + state.name);
    for (auto it = state.pathParameters.begin(); it != state.pathParameters.end(); ++it)
        addLine(QStringLiteral("Path %1: %2").arg(it.key(), it.value()));
    for (auto it = state.queryParameters.begin(); it != state.queryParameters.end(); ++it)
        addLine(QStringLiteral("Query %1: %2").arg(it.key(), it.value()));
    if (state.extra.has_value())
        addLine(QStringLiteral("Extra object: ") + QString::fromLatin1(state.extra.type().name()));
    layout->addStretch(1);
    return page;
}

}  // namespace vantel
