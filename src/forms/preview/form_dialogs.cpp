#include "forms/preview/form_dialogs.h"

#include "core/async/latch.h"
#include "core/layout/screen.h"
#include "core/payment/payment_pop.h"
#include "core/routing/router.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "core/l10n/localization.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <boost/json.hpp>

namespace vantel {

using namespace Qt::StringLiterals;

namespace {

namespace bj = boost::json;

// The delta operations of `content`, or none when it is not a list of
// operations each with an "insert".
std::optional<bj::array> deltaOps(const QString& content)
{
    if (!content.contains(u"insert"_s))
        return std::nullopt;
    bj::error_code ec;
    const QByteArray utf8 = content.toUtf8();
    bj::value v = bj::parse(std::string_view(utf8.constData(), size_t(utf8.size())), ec);
    if (ec || !v.is_array())
        return std::nullopt;
    for (const bj::value& op : v.get_array()) {
        const bj::object* o = op.if_object();
        if (!o || !o->contains("insert"))
            return std::nullopt;
        const bj::value& ins = o->at("insert");
        if (!ins.is_string() && !ins.is_object())
            return std::nullopt;
        if (const auto* a = o->if_contains("attributes"); a && !a->is_object())
            return std::nullopt;
    }
    return std::move(v.get_array());
}

QString str(const bj::value* v)
{
    if (!v || !v->is_string())
        return {};
    const auto& s = v->get_string();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

bool flag(const bj::object& a, std::string_view key)
{
    const auto* v = a.if_contains(key);
    return v && v->is_bool() && v->get_bool();
}

QTextCharFormat charFormat(const bj::object& a)
{
    QTextCharFormat f;
    if (flag(a, "bold"))
        f.setFontWeight(QFont::Bold);
    if (flag(a, "italic"))
        f.setFontItalic(true);
    if (flag(a, "underline"))
        f.setFontUnderline(true);
    if (flag(a, "strike"))
        f.setFontStrikeOut(true);
    if (const QColor c(str(a.if_contains("color"))); c.isValid())
        f.setForeground(c);
    if (const QColor c(str(a.if_contains("background"))); c.isValid())
        f.setBackground(c);
    if (const QString link = str(a.if_contains("link")); !link.isEmpty()) {
        // Only web addresses become anchors.
        const QUrl url(link);
        if (url.scheme() == u"http" || url.scheme() == u"https") {
            f.setAnchor(true);
            f.setAnchorHref(url.toString());
        }
        f.setFontUnderline(true);
        f.setForeground(ui::scheme().primary);
    }
    if (a.contains("code"))
        f.setFontFamilies({u"monospace"_s});
    return f;
}

struct LineState {
    QTextList* list = nullptr;
    QString listKind;
};

// Applies the line attributes of a delta newline to the block `cursor` is in.
void formatLine(QTextCursor& cursor, const bj::object& a, LineState& state)
{
    QTextBlockFormat bf = cursor.blockFormat();
    const QString align = str(a.if_contains("align"));
    if (align == u"center")
        bf.setAlignment(Qt::AlignHCenter);
    else if (align == u"right")
        bf.setAlignment(Qt::AlignRight);
    else if (align == u"justify")
        bf.setAlignment(Qt::AlignJustify);
    if (const auto* indent = a.if_contains("indent"); indent && indent->is_int64())
        bf.setIndent(int(std::clamp<std::int64_t>(indent->get_int64(), 0, 8)));
    if (const auto* header = a.if_contains("header"); header && header->is_int64()) {
        const int level = int(std::clamp<std::int64_t>(header->get_int64(), 1, 6));
        bf.setHeadingLevel(level);
        QTextCharFormat cf;
        cf.setFontWeight(QFont::Bold);
        cf.setProperty(QTextFormat::FontSizeAdjustment, std::max(0, 3 - level));
        QTextCursor line(cursor.block());
        line.select(QTextCursor::BlockUnderCursor);
        line.mergeCharFormat(cf);
    }
    cursor.setBlockFormat(bf);
    const QString list = str(a.if_contains("list"));
    if (list.isEmpty()) {
        state = {};
        return;
    }
    if (state.list && state.listKind == list) {
        state.list->add(cursor.block());
        return;
    }
    QTextListFormat lf;
    lf.setStyle(list == u"ordered" ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
    state.list = cursor.createList(lf);
    state.listKind = list;
}

}  // namespace

bool isDeltaDocument(const QString& content) { return deltaOps(content).has_value(); }

std::unique_ptr<QTextDocument> undertakingDocument(const QString& content)
{
    auto doc = std::make_unique<QTextDocument>();
    const std::optional<bj::array> ops = deltaOps(content);
    if (!ops) {
        doc->setPlainText(content);
        return doc;
    }
    QTextCursor cursor(doc.get());
    LineState line;
    static const bj::object none;
    for (const bj::value& op : *ops) {
        const bj::object& o = op.get_object();
        const bj::value& ins = o.at("insert");
        if (!ins.is_string())
            continue;  // embeds (pictures, formulas) are not shown
        const auto* attrs = o.if_contains("attributes");
        const bj::object& a = attrs ? attrs->get_object() : none;
        const QTextCharFormat f = charFormat(a);
        const QStringList parts = str(&ins).split(u'\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                formatLine(cursor, a, line);
                cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            }
            if (!parts[i].isEmpty())
                cursor.insertText(parts[i], f);
        }
    }
    // A delta ends with a line break: no empty line after the last one.
    if (doc->blockCount() > 1 && doc->lastBlock().text().isEmpty()) {
        cursor.movePosition(QTextCursor::End);
        cursor.deletePreviousChar();
    }
    return doc;
}

QCoro::Task<> showFormUndertakingPop(QWidget* context, QString title, QString content)
{
    co_await ui::showModalAny(context, [title, content](ui::Modal* m) -> QWidget* {
        QPointer<ui::Modal> modal(m);
        const double windowWidth = m->parentWidget() ? m->parentWidget()->width() : 1280;
        const Breakpoint bp = breakpointFor(windowWidth);
        const int width = bp == Breakpoint::mobile   ? int(windowWidth)
                          : bp == Breakpoint::tablet ? int(ScreenAdapter::w(600))
                                                     : int(ScreenAdapter::w(700));
        auto* body = new QWidget;
        body->setObjectName(u"undertakingPop"_s);
        body->setAutoFillBackground(true);
        QPalette pal = body->palette();
        pal.setColor(QPalette::Window, ui::scheme().surface);
        body->setPalette(pal);
        auto* col = new QVBoxLayout(body);
        const int inset = int(ScreenAdapter::w(10));
        col->setContentsMargins(inset, 0, inset, inset);
        col->addWidget(ui::AleartTitle(title, {}, [modal] {
            if (modal)
                modal->dismiss();
        }));
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        col->addWidget(line);
        auto* text = new QTextEdit;
        text->setObjectName(u"undertakingText"_s);
        text->setReadOnly(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setFrameShape(QFrame::NoFrame);
        std::unique_ptr<QTextDocument> doc = undertakingDocument(content);
        doc->setParent(text);
        text->setDocument(doc.release());
        text->document()->setDocumentMargin(4);
        text->setContentsMargins(0, 0, int(ui::scrollPadding(windowWidth)), 0);
        col->addWidget(text, 1);
        body->setFixedWidth(width);
        const int height = m->parentWidget() ? int(m->parentWidget()->height() * 0.8) : 600;
        body->setFixedHeight(height);
        return body;
    });
}

void showPaymentWebViewDialog(QWidget* context, const QString& address, double width)
{
    const QUrl url(address, QUrl::StrictMode);
    // Only a secure gateway page is loaded.
    if (address.trimmed().isEmpty() || !url.isValid() || url.scheme() != u"https" || url.host().isEmpty()) {
        ui::notifyToast(context, u"Invalid payment link"_s, std::nullopt, ui::SnackBarKind::error);
        return;
    }
    QPointer<QWidget> ctx(context);
    QPointer<Router> router(Router::of(context));
    auto open = [](QPointer<QWidget> ctx, QPointer<Router> router, QUrl url, double width) -> QCoro::Task<> {
        const auto leave = std::make_shared<bool>(false);
        co_await ui::showModalAny(
            ctx,
            [url, width, leave](ui::Modal* m) -> QWidget* {
                QPointer<ui::Modal> modal(m);
                auto* panel = new QWidget;
                panel->setObjectName(u"paymentWebViewDialog"_s);
                panel->setAutoFillBackground(true);
                auto* col = new QVBoxLayout(panel);
                col->setContentsMargins(0, 0, 0, 0);
                auto* head = new QHBoxLayout;
                head->setContentsMargins(12, 8, 8, 8);
                head->addWidget(new ui::StyledLabel(u"Vantel"_s, ui::TextStyle::headlineLarge), 1);
                auto* close = new QToolButton;
                close->setObjectName(u"closeButton"_s);
                close->setIcon(ui::hugeQIcon(ui::IconName::close, ui::scheme().error, 22));
                close->setAutoRaise(true);
                close->setCursor(Qt::PointingHandCursor);
                close->setToolTip(tx("close"));
                QObject::connect(close, &QToolButton::clicked, close, [modal, leave] {
                    *leave = true;
                    if (modal)
                        modal->dismiss();
                });
                head->addWidget(close);
                col->addLayout(head);
                QWidget* view = createPaymentWebView(url, width);
                view->setObjectName(u"paymentView"_s);
                col->addWidget(view, 1);
                QWidget* window = m->parentWidget();
                const int w = int(ScreenAdapter::w(width));
                panel->setFixedSize(window ? std::min(w, window->width() - 24) : w,
                                    window ? int(window->height() * 0.9) : 700);
                return panel;
            },
            ui::ModalOptions{false});
        // The close icon also leaves the two pages under the dialog, as far
        // as there are pages to leave.
        for (int i = 0; *leave && i < 2 && router && router->canPop(); ++i)
            router->pop();
    };
    detach(open(ctx, router, url, width), "payment web view");
}

}  // namespace vantel
