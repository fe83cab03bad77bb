#include "core/routing/page.h"

#include <stdexcept>

namespace vantel {

Page::Page(const PageContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    // A page without its scope or router would fail later, far from the cause.
    if (!m_context.scope || !m_context.router)
        throw std::logic_error("a page was built without its scope and router");
}

}  // namespace vantel
