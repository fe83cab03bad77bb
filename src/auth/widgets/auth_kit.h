#pragma once

// The small widgets the sign-in screens share: the labelled input of the
// sign-in forms, the language selector, the tab strip, the frosted card,
// text links, the dialog with its own page stack, and toast shorthands.

#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/modal.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <any>
#include <functional>
#include <optional>

namespace vantel::auth {

// Tells the sign-in screens that the interface language changed, so that
// they translate themselves in place.
class AuthLocale : public QObject {
    Q_OBJECT
public:
    static AuthLocale* instance();
    // Sets the locale (saved for the next start) and tells the screens.
    static void setLocale(const QString& code);
Q_SIGNALS:
    void changed();
};

// One input of a sign-in form: a label above a rounded box holding an icon,
// the text and an optional trailing button, the message under the box. It is
// checked only when its form is submitted; a new message shakes the box once.
class PremiumTextField : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString icon;   // an SVG picture of the program's resources
        QString label;
        QString hint;
        std::function<QString(const QString&)> validator;  // empty text: valid
        bool obscure = false;  // bullets, with the show/hide eye
        bool digitsOnly = false;
        std::function<void()> onSubmit;  // the keyboard's action key
        QString initialText;
        std::function<void(const QString&)> onChanged;
        QString objectName;
    };
    explicit PremiumTextField(Options options, QWidget* parent = nullptr);

    QString text() const { return m_edit->text(); }
    void setText(const QString& text) { m_edit->setText(text); }
    QLineEdit* edit() const { return m_edit; }
    // Runs the validator and shows its message; true when valid.
    bool validate();
    QString errorText() const { return m_error; }
    int shakeCount() const { return m_shakeCount; }
    bool obscured() const { return m_edit->echoMode() != QLineEdit::Normal; }
    QToolButton* eyeButton() const { return m_eye; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void restyle();
    void shake();
    Options m_options;
    QWidget* m_box = nullptr;
    ui::StyledLabel* m_label = nullptr;
    ui::StyledLabel* m_message = nullptr;
    QLabel* m_icon = nullptr;
    QLineEdit* m_edit = nullptr;
    QToolButton* m_eye = nullptr;
    QString m_error;
    bool m_hadError = false;
    int m_shakeCount = 0;
    double m_shakeOffset = 0;
    friend class PremiumBox;
};

// Checks every field; all show their messages. True when all are valid.
bool validateFields(std::initializer_list<PremiumTextField*> fields);
bool validateFields(const QList<PremiumTextField*>& fields);

// Three language buttons; the one of the current locale is selected.
class LanguagePillSelector : public QWidget {
    Q_OBJECT
public:
    struct Choice {
        QString label;
        QString code;
    };
    explicit LanguagePillSelector(QList<Choice> choices = {}, QWidget* parent = nullptr);
    QString selectedCode() const;
    QList<QAbstractButton*> buttons() const;

private:
    void restyle();
    QList<Choice> m_choices;
    QList<QAbstractButton*> m_buttons;
};

// A sliding segmented strip of translated labels; one segment selected.
class AuthTabs : public QWidget {
    Q_OBJECT
public:
    AuthTabs(QStringList keys, int current, std::function<void(int)> onChanged, QWidget* parent = nullptr);
    int current() const { return m_current; }
    void select(int index);  // as a click would
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QRectF segment(int i) const;
    QStringList m_keys;
    int m_current;
    std::function<void(int)> m_onChanged;
    double m_thumb = 0;  // animated position of the selected segment
    QTimer m_anim;
};

// A frosted-glass card around its child: a white gradient over the backdrop
// with rounded corners and a thin border.
class FrostedCard : public QWidget {
    Q_OBJECT
public:
    explicit FrostedCard(QWidget* child, QColor border = {}, double radius = 16, QWidget* parent = nullptr);
    void setBorder(QColor border, double width = 1);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_border;
    double m_borderWidth = 1;
    double m_radius;
};

// A text that acts on a click (and on a long press, when given).
class TextLink : public ui::StyledLabel {
    Q_OBJECT
public:
    TextLink(const QString& text, std::function<void()> onTap, std::function<void()> onLongPress = {},
             ui::TextStyle style = ui::TextStyle::bodyMedium);
    void setOnDoubleClick(std::function<void()> fn) { m_onDouble = std::move(fn); }
    // As a user would (tests).
    void tap() { if (m_onTap) m_onTap(); }
    void longPress() { if (m_onLong) m_onLong(); }
    void doubleClick() { if (m_onDouble) m_onDouble(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<void()> m_onTap, m_onLong, m_onDouble;
    QTimer m_press;
    bool m_longFired = false;
};

// A line of plain texts and links laid out in one wrapping row.
struct LinePart {
    LinePart(QString t) : text(std::move(t)) {}  // implicit on purpose
    LinePart(QString t, std::function<void()> tap, QString name = {})
        : text(std::move(t)), onTap(std::move(tap)), objectName(std::move(name))
    {
    }
    QString text;
    std::function<void()> onTap;  // set: a link
    QString objectName;
};
QWidget* textLine(const QList<LinePart>& parts, Qt::Alignment align = Qt::AlignHCenter);

// The dialog with its own page stack: a pushed page replaces the one shown,
// and the dialog takes the new page's size, centred in the window.
class DialogStack : public QWidget {
    Q_OBJECT
public:
    explicit DialogStack(ui::Modal* modal);
    void push(QWidget* page);
    QWidget* current() const { return m_current; }
    int depth() const { return m_depth; }
    ui::Modal* modal() const { return m_modal; }
    // Closes the whole dialog with `result` (nothing: closed without one).
    void close(std::any result = {});
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The stack a dialog page is shown in.
    static DialogStack* of(const QWidget* w);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void recentre();
    QPointer<ui::Modal> m_modal;
    QPointer<QWidget> m_current;
    int m_depth = 0;
};

// Opens a dialog whose first page `first` makes; completes with the value
// the dialog closed with, or nothing.
QCoro::Task<std::any> showDialogStack(QWidget* context, std::function<QWidget*(DialogStack*)> first,
                                      ui::ModalOptions options = {});

// A dialog page `designWidth` design units wide: the dialog box around a
// title row ("title" translated when it looks like a key, a red close button
// closing the whole dialog), a divider, then `body`.
QWidget* dialogPage(const QString& title, QWidget* body, double designWidth = 500);

// Toasts of the sign-in screens: red, and green with the success sound.
void errorToast(QWidget* context, const QString& title, const std::optional<QString>& description = std::nullopt);
void okToast(QWidget* context, const QString& title);

// An SVG picture of the program's resources in its own colours.
QPixmap svgPicture(const QString& resourcePath, QSize size);

// The address of a page of the product's public website ("terms", "privacy").
QString publicPage(const QString& path);

// The institute id of an event sign-up that names none.
QString defaultEventInstituteId();

}  // namespace vantel::auth
