#include "forms/preview/masonry_layout.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace vantel {

MasonryLayout::MasonryLayout(int columns, QWidget* parent) : QLayout(parent), m_columns(std::max(1, columns))
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

MasonryLayout::~MasonryLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void MasonryLayout::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    invalidate();
}

void MasonryLayout::addItem(QLayoutItem* item) { m_items.append(item); }

QLayoutItem* MasonryLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

void MasonryLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    place(rect, false);
}

QSize MasonryLayout::sizeHint() const
{
    int widest = 0;
    for (QLayoutItem* item : m_items)
        widest = std::max(widest, item->sizeHint().width());
    const int w = widest * std::min<int>(m_columns, std::max<int>(1, int(m_items.size())));
    return {w, place(QRect(0, 0, w, 0), true)};
}

QSize MasonryLayout::minimumSize() const
{
    int widest = 0;
    for (QLayoutItem* item : m_items)
        widest = std::max(widest, item->minimumSize().width());
    return {widest, 0};
}

int MasonryLayout::place(const QRect& rect, bool testOnly) const
{
    const int columnWidth = std::max(1, rect.width() / m_columns);
    std::vector<int> heights(size_t(m_columns), 0);
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const auto shortest = std::min_element(heights.begin(), heights.end());
        const int column = int(shortest - heights.begin());
        const int h = item->hasHeightForWidth() ? item->heightForWidth(columnWidth) : item->sizeHint().height();
        if (!testOnly)
            item->setGeometry(QRect(rect.x() + column * columnWidth, rect.y() + *shortest, columnWidth, h));
        *shortest += h;
    }
    return *std::max_element(heights.begin(), heights.end());
}

}  // namespace vantel
