#pragma once

// A single-file field: the label row, a note, and a bar of two halves — the
// left picks (showing the held key or "chose_file"), the right opens the held
// file ("view_file_chosen") or says "no_file_chosen".

#include "core/ui/theme/text_styles.h"

#include <QWidget>

#include <functional>

namespace vantel::ui {

class KitButton;

class FilePickOption : public QWidget {
    Q_OBJECT
public:
    FilePickOption(std::function<void()> onTap, const QString& fileKey, const QString& label, const QString& note = {},
                   QWidget* trailing = nullptr, double topGap = 18, bool required = false, QWidget* parent = nullptr);
    QString file() const { return m_file; }
    void setFile(const QString& key);
    // A required field without a file: the translation of "required".
    bool validate();
    QString errorText() const;
    KitButton* pickButton() const { return m_pick; }
    KitButton* viewButton() const { return m_view; }

private:
    void refresh();
    std::function<void()> m_onTap;
    QString m_file;
    bool m_required;
    StyledLabel* m_error = nullptr;
    KitButton* m_pick = nullptr;
    KitButton* m_view = nullptr;
};

}  // namespace vantel::ui
