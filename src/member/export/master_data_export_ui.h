#pragma once

// The card of one export process (export lists and the tracking dialog) and
// its parts: the status pill, the statistics chips, the progress bar and the
// action column.

#include "member/records/export_records.h"

#include <QColor>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace vantel::ui {
class StyledLabel;
class FlowLayout;
}  // namespace vantel::ui

namespace vantel::export_view {

// A track filling the width with a rounded fill from the left; even 0 % shows
// a short stub. Fill changes animate over 320 ms.
class ExportProgressBar : public QWidget {
    Q_OBJECT
public:
    // `height` in logical pixels, raised to 6 when smaller.
    ExportProgressBar(double fraction, double height, QColor color, QWidget* parent = nullptr);
    void setFraction(double fraction);
    void setColor(const QColor& color);
    double fraction() const { return m_fraction; }
    double barHeight() const { return m_height; }
    // The fill's width in `available` pixels: F × W (2 × H at 0), kept
    // within H..W; F clamped to 0..1, H at least 6.
    static double fillWidth(double fraction, double height, double available);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double m_fraction;
    double m_shown;  // the fraction drawn while the fill animates
    double m_height;
    QColor m_color;
    QVariantAnimation m_anim;
};

// The status word on its colour at 12 %, fully rounded; colour changes fade
// over 250 ms.
class StatusPill : public QWidget {
    Q_OBJECT
public:
    StatusPill(const QString& label, const QColor& color, QWidget* parent = nullptr);
    void set(const QString& label, const QColor& color);
    QString label() const { return m_label; }
    QColor color() const { return m_target; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_label;
    QColor m_shown;
    QColor m_target;
    QVariantAnimation m_anim;
};

// "label: value", the value bold (optionally coloured).
class StatChip : public QWidget {
    Q_OBJECT
public:
    StatChip(const QString& label, const QString& value, std::optional<QColor> valueColor = {},
             QWidget* parent = nullptr);
    void setValue(const QString& value, std::optional<QColor> valueColor);
    QString valueText() const;

private:
    ui::StyledLabel* m_value;
};

// The export card. `onDetails` runs from the eye button ("View details").
class MasterDataExportUi : public QWidget {
    Q_OBJECT
public:
    MasterDataExportUi(MasterDataExportProcess process, std::function<void()> onDetails, QWidget* parent = nullptr);
    // Shows another state of the process; the changes animate.
    void setProcess(const MasterDataExportProcess& process);
    const MasterDataExportProcess& process() const { return m_process; }

    // What the card shows (tests).
    QString titleText() const;
    QString pillLabel() const;
    QColor stripeColor() const { return m_target; }
    bool progressShown() const;
    bool downloadShown() const;
    int percentShown() const { return m_percent; }
    ExportProgressBar* progressBar() const { return m_bar; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void build();
    void refresh(bool animate);
    MasterDataExportProcess m_process;
    std::function<void()> m_onDetails;
    QColor m_shownColor;
    QColor m_target;
    QVariantAnimation m_anim;
    int m_percent = -1;
    ui::StyledLabel* m_title = nullptr;
    StatusPill* m_pill = nullptr;
    ui::StyledLabel* m_date = nullptr;
    QHBoxLayout* m_dateRow = nullptr;
    QPointer<QWidget> m_download;
    StatChip* m_total = nullptr;
    StatChip* m_processed = nullptr;
    StatChip* m_errors = nullptr;
    QWidget* m_progressRow = nullptr;
    ExportProgressBar* m_bar = nullptr;
    ui::StyledLabel* m_percentLabel = nullptr;
};

}  // namespace vantel::export_view
