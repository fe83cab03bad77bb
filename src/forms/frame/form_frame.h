#pragma once

// The frame of the step-wise application page and the small display pieces
// the form pages share. None of them keeps data of its own: each shows what
// it is given and calls back through the actions it is given.

#include "core/ui/theme/tokens.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QScrollArea;
class QVariantAnimation;

namespace vantel {

struct MasterClassroom;

namespace ui {
class KitButton;
class StyledLabel;
}  // namespace ui

// ---- tokens and palette ----

struct FormDesignTokens {
    static double buttonRadius();  // 12 r
    static double cardRadius();    // 16 r
    static double badgeRadius();   // 20 r
    static double buttonHeight();  // 50 h
    static const ui::Shadows& cardShadow();
};

// The fixed colours the frame draws with, light or dark by the theme's
// brightness.
struct FormPalette {
    bool dark = false;
    QColor background;  // page
    QColor surface;     // cards and footer
    QColor border;      // footer top border, dividers, outlined buttons
    QColor title;
    QColor secondary;
    QColor muted;       // version, application id
    QColor navy;        // primary button, badge text, icons
    QColor tint;        // section header, direct-attach card
    QColor close;       // the close icon

    static FormPalette of(bool dark);
    static FormPalette current();
};

// The program's version as major.minor.patch ("1.0.518").
QString formVersionText();

// A row that centres a form's main button and keeps it at the form button
// width of the window's class as the page resizes.
class FormButtonRow : public QWidget {
public:
    explicit FormButtonRow(QWidget* button, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* m_button;
};

// ---- the page's form ----

// The key of a page's form: the widget its fields are drawn under. The
// page attaches the widget that holds the visible step; the stepper and the
// page's own "next" validate through it.
class FormKey {
public:
    void attach(QWidget* form) { m_form = form; }
    QWidget* form() const { return m_form; }
    // None while no form is attached (or it is gone); else whether every
    // shown field is valid. Each field shows its own message.
    std::optional<bool> validate() const;

private:
    QPointer<QWidget> m_form;
};
using FormKeyPtr = std::shared_ptr<FormKey>;

// Validates every shown field below `root`: the dynamic form's renderers and
// subject maps, and the kit's text fields outside them. True when all pass.
bool validateFormFields(QWidget* root);

// ---- scaffold ----

class ResponsiveFormScaffold : public QWidget {
    Q_OBJECT
public:
    enum class Layout { mobile, tablet, desktop };

    struct Parts {
        QWidget* header = nullptr;
        QWidget* stepper = nullptr;
        QWidget* body = nullptr;
        QWidget* summary = nullptr;
        QWidget* footer = nullptr;  // optional
    };
    explicit ResponsiveFormScaffold(Parts parts, QWidget* parent = nullptr);

    static Layout layoutFor(double windowWidth);
    // The horizontal page padding in design units: 16, 24, 40 or 60.
    static double pagePaddingUnits(double windowWidth);

    Layout currentLayout() const { return m_layout; }
    // The page's scrolling area (to bring it back to the top on a new step).
    QScrollArea* scrollArea() const { return m_scroll; }
    const Parts& parts() const { return m_parts; }

    // Replace one part; the old one is deleted. A null footer removes it.
    void setHeader(QWidget* w);
    void setStepper(QWidget* w);
    void setBody(QWidget* w);
    void setSummary(QWidget* w);
    void setFooter(QWidget* w);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void replace(QWidget*& slot, QWidget* w);
    void arrange();
    Parts m_parts;
    Layout m_layout = Layout::desktop;
    int m_paddingPx = -1;
    bool m_arranged = false;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
};

// ---- stepper ----

class AppFormStepper : public QWidget {
    Q_OBJECT
public:
    using StepTap = std::function<void(int)>;
    // No `onTap`: the steps do not react to taps.
    AppFormStepper(QStringList titles, int current, StepTap onTap = {}, FormKeyPtr formKey = {},
                   QWidget* parent = nullptr);

    void setSteps(QStringList titles, int current);
    int current() const { return m_current; }
    int count() const { return int(m_titles.size()); }
    bool tappable() const { return bool(m_onTap); }
    bool horizontal() const { return m_horizontal; }
    // A tap on step `index`: a later step is reached only when the page's
    // form (if there is one) validates; the current or an earlier step never
    // validates.
    void tapStep(int index);

    // Widths of the vertical list in design units: 180, 160, 140.
    static double verticalWidthUnits(double windowWidth);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void rebuild();
    void followWindow();
    QStringList m_titles;
    int m_current = 0;
    int m_animatedStep = -1;
    StepTap m_onTap;
    FormKeyPtr m_formKey;
    bool m_horizontal = false;
    double m_builtWidthUnits = 0;
    QWidget* m_content = nullptr;
};

// ---- header ----

class ApplicationFormHeader : public QWidget {
    Q_OBJECT
public:
    ApplicationFormHeader(QString applicationName, bool showClose, bool hostel, QWidget* parent = nullptr);
    // The badge text: name + " (v-" + version + ")".
    static QString badgeText(const QString& applicationName);
    QString titleText() const;
    // Asks for confirmation, then leaves the page.
    void requestClose();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void rebuild();
    void followWindow();
    QString m_name;
    bool m_showClose;
    bool m_hostel;
    std::optional<bool> m_builtMobile;
    QWidget* m_content = nullptr;
};

// ---- summary card ----

class ApplicationSummaryCard : public QWidget {
    Q_OBJECT
public:
    ApplicationSummaryCard(QString applicationName, QString version, int totalSteps, int currentStep,
                           QString applicationId, QWidget* parent = nullptr);
    // Moves to another step (1-based): the step text and the bar animate.
    void setProgress(int currentStep, int totalSteps);
    QString stepText() const;
    // The value the bar moves to: current / total, 0 below one step.
    double progressTarget() const;
    static double progressFor(int currentStep, int totalSteps);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void refreshVisibility();
    void animate(bool stepChanged);
    int m_total;
    int m_current;
    ui::StyledLabel* m_step = nullptr;
    QWidget* m_bar = nullptr;
    QWidget* m_inner = nullptr;
    QVariantAnimation* m_progress = nullptr;
    QVariantAnimation* m_stepFade = nullptr;
};

// ---- footer ----

class FormFooterActions : public QWidget {
    Q_OBJECT
public:
    // No `onNext`: the next button is disabled. The back button shows only
    // with both a label and an action.
    FormFooterActions(std::function<void()> onNext, QString nextLabel, std::function<void()> onBack = {},
                      QString backLabel = {}, QWidget* parent = nullptr);
    QAbstractButton* nextButton() const;
    QAbstractButton* backButton() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void rebuild();
    std::function<void()> m_onNext;
    QString m_nextLabel;
    std::function<void()> m_onBack;
    QString m_backLabel;
    std::optional<bool> m_builtMobile;
    bool m_entered = false;
    QWidget* m_content = nullptr;
};

// ---- banner, cards, header, links ----

class SelectedAccountBanner : public QWidget {
    Q_OBJECT
public:
    SelectedAccountBanner(QString photoKey, QString displayName, QString contactLine, QString caption,
                          std::function<void()> onChange, QWidget* parent = nullptr);
    QAbstractButton* changeButton() const { return m_change; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QAbstractButton* m_change = nullptr;
};

class ModernFormCard : public QWidget {
    Q_OBJECT
public:
    explicit ModernFormCard(QWidget* child, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A section's title box: the section name, or with the semester flag the
// name, " - " and the odd (else the even) semester type name.
class FormSectionHeader : public QWidget {
    Q_OBJECT
public:
    FormSectionHeader(const QString& sectionName, bool isSem = false, const QString& oddSemTypeName = {},
                      const QString& evenSemTypeName = {}, QWidget* parent = nullptr);
    static QString titleFor(const QString& sectionName, bool isSem, const QString& odd, const QString& even);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// "Taking admission to" and the class.
class DirectAttachClassCard : public QWidget {
    Q_OBJECT
public:
    explicit DirectAttachClassCard(const MasterClassroom& classroom, QWidget* parent = nullptr);
    struct Lines {
        QString title;
        QString second;  // empty: not shown
    };
    static Lines linesFor(const MasterClassroom& classroom);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The " (Remove)" link of a repeated row; hidden, it takes no space and
// cannot be tapped.
class RemoveButton : public QWidget {
    Q_OBJECT
public:
    RemoveButton(bool visible, std::function<void()> onTap, QWidget* parent = nullptr);
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_visible;
    std::function<void()> m_onTap;
};

}  // namespace vantel
