#pragma once

// Shared by the verification tests: the stand-in with the run command's
// fixtures, a window that reaches the test's provider scope through a
// router, and helpers that answer the dialogs the flows open.

#include "auth/auth_fixture.h"

#include "core/routing/router.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/toast.h"
#include "forms/verification/verification_dialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace vantel::test {

struct VerificationHost {
    AuthFixture auth;
    std::unique_ptr<Router> router;
    QWidget window;  // goes first: dialogs still open end with it

    VerificationHost()
    {
        auth.loadDemoFixtures();
        RouterConfig config;
        config.scope = auth.net.scope.get();
        router = std::make_unique<Router>(std::move(config));
        window.setProperty("vantelRouter", QVariant::fromValue<QObject*>(router.get()));
        new QVBoxLayout(&window);
        window.resize(1200, 800);
        window.show();
    }
    ~VerificationHost()
    {
        // Dialogs still open end with the window, before the router.
        for (auto* m : window.findChildren<ui::Modal*>())
            m->dismiss();
    }
    StandInService& service() { return auth.net.service; }
    state::Scope& scope() { return *auth.net.scope; }
    void add(QWidget* w) { window.layout()->addWidget(w); }

    // The dialog shown on top, once it is there.
    ui::Modal* topModal(int timeoutMs = 5000)
    {
        ui::Modal* top = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                top = nullptr;
                for (auto* m : window.findChildren<ui::Modal*>())
                    if (m->isVisible() && m->content())
                        top = m;
                return top != nullptr;
            },
            timeoutMs);
        return top;
    }
    template <class W>
    W* inTopModal(int timeoutMs = 5000)
    {
        W* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (auto* m : window.findChildren<ui::Modal*>())
                    if (m->isVisible())
                        if (auto* w = m->findChild<W*>())
                            found = w;
                return found != nullptr;
            },
            timeoutMs);
        return found;
    }
    // Types the code into the open code dialog.
    bool enterCode(const QString& code = QStringLiteral("1234"))
    {
        auto* dialog = inTopModal<VerificationCodeDialog>();
        if (!dialog)
            return false;
        dialog->submit(code);
        return true;
    }
    // Presses the named button of the dialog on top.
    bool press(const QString& objectName)
    {
        QAbstractButton* b = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (auto* m : window.findChildren<ui::Modal*>())
                    if (m->isVisible())
                        if (auto* x = m->findChild<QAbstractButton*>(objectName))
                            b = x;
                return b != nullptr;
            },
            5000);
        if (!b)
            return false;
        b->click();
        return true;
    }
    bool noModal() const
    {
        for (auto* m : window.findChildren<ui::Modal*>())
            if (m->isVisible())
                return false;
        return true;
    }
    // "title | description" of every toast on screen.
    QStringList toasts()
    {
        QStringList out;
        for (QWidget* t : ui::visibleToasts(&window)) {
            QString text;
            if (auto* title = t->findChild<ui::StyledLabel*>(QStringLiteral("toastTitle")))
                text = title->fullText();
            if (auto* d = t->findChild<ui::StyledLabel*>(QStringLiteral("toastDescription")))
                text += QStringLiteral(" | ") + d->fullText();
            out << text;
        }
        return out;
    }
    bool waitForToast(const QString& part, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                for (const QString& t : toasts())
                    if (t.contains(part))
                        return true;
                return false;
            },
            timeoutMs);
    }
};

inline Reply jsonReply(const char* text, int status = 200)
{
    return Reply::json(status, json::parse(std::string_view(text)));
}

}  // namespace vantel::test
