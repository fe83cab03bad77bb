#pragma once

// The rounded search box above list pages and selection dialogs. It reports
// every change; callers debounce (PagedList does, one debouncer per list).

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <optional>

namespace vantel::ui {

class SearchInput : public QWidget {
    Q_OBJECT
public:
    explicit SearchInput(std::function<void(const QString&)> onChanged = {}, const QString& placeholder = {},
                         std::optional<double> bottomGap = {}, bool trailingGap = false, QWidget* parent = nullptr);
    QLineEdit* edit() const { return m_edit; }
    QString text() const { return m_edit->text(); }
    bool hovered() const { return m_hovered; }
    // The border colour in force (tests of the states).
    QColor borderColor() const;
    double borderWidth() const;

Q_SIGNALS:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void restyle();
    QLineEdit* m_edit;
    QAction* m_icon = nullptr;
    bool m_hovered = false;
    double m_bottomGap;
    double m_trailing;
};

}  // namespace vantel::ui
