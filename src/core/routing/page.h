#pragma once

// The base of routed pages: a page is built from its PageContext and keeps it.
//
//   class LibraryAllBooksPage : public Page {
//   public:
//       explicit LibraryAllBooksPage(const PageContext& c) : Page(c)
//       {
//           const QString libraryId = values().text(u"lId");
//           m_books.watch(scope(), libraryBooksProvider(MasterRequired{libraryId}), this, [this] { refresh(); });
//       }
//   };
//
//   VANTEL_REGISTER(library_pages) { registerPage<LibraryAllBooksPage>("LibraryAllBooksPage"); }
//
// A shell's frame (a board, the member page) registers the same way; it
// finds the shell's navigation in context().shell and places its
// branchContainer() in its layout.

#include "core/routing/page_registry.h"
#include "core/routing/route.h"

#include <QWidget>

namespace vantel {

class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(const PageContext& context, QWidget* parent = nullptr);

    state::Scope& scope() const { return *m_context.scope; }
    Router& router() const { return *m_context.router; }
    const RouterState& route() const { return m_context.route; }
    // The values the route row declares, read and checked by the router.
    const RouteValues& values() const { return m_context.values; }
    const PageContext& context() const { return m_context; }
    // A page that must be left by its own controls only (a form that would
    // lose its answers) refuses the desktop's back: Esc, Alt+Left and the
    // mouse's back button then do nothing while it is shown.
    void setRefusesSystemBack(bool refuses);
    static bool refusesSystemBack(const QWidget* page);

private:
    PageContext m_context;
};

// Registers page class `P` (built as `new P(context)`) under its class name.
template <class P>
void registerPage(const char* pageClass)
{
    PageRegistry::add(QString::fromLatin1(pageClass), [](const PageContext& context) -> QWidget* { return new P(context); });
}

}  // namespace vantel
