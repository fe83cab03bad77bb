#include "core/routing/page.h"

#include <stdexcept>

namespace vantel {

Page::Page(const PageContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    // A page without its scope or router would fail later, far from the cause.
    if (!m_context.scope || !m_context.router)
        throw std::logic_error("a page was built without its scope and router");
}

namespace {
constexpr const char* kRefusesBack = "vantelRefusesSystemBack";
}

void Page::setRefusesSystemBack(bool refuses) { setProperty(kRefusesBack, refuses); }

bool Page::refusesSystemBack(const QWidget* page) { return page && page->property(kRefusesBack).toBool(); }

}  // namespace vantel
