#pragma once

// Columns of unequal height: each item, in order, goes under the column that
// is shortest so far. All columns share the width.

#include <QLayout>
#include <QList>

namespace vantel {

class MasonryLayout : public QLayout {
public:
    explicit MasonryLayout(int columns, QWidget* parent = nullptr);
    ~MasonryLayout() override;

    void setColumns(int columns);
    int columns() const { return m_columns; }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), true); }
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int place(const QRect& rect, bool testOnly) const;
    QList<QLayoutItem*> m_items;
    int m_columns;
};

}  // namespace vantel
