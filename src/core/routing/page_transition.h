#pragma once

// The transition of every routed page: it fades in while growing from 0.98 to
// full size about its centre (400 ms), and leaves the same way backwards
// (300 ms). Both follow the ease-in-out curve with control points (0.42, 0)
// and (0.58, 1); the page below does not move. The router plays it on pages
// whose route does not ask for no transition.

#include <QtGlobal>

class QWidget;

namespace vantel {

class PageTransition {
public:
    static constexpr int forwardMs = 400;
    static constexpr int reverseMs = 300;

    struct Frame {
        qreal opacity;
        qreal scale;
    };
    // The look at `progress` (0: hidden, 1: shown) of the animation.
    static Frame at(qreal progress);

    // Plays the forward transition on `page`.
    static void enter(QWidget* page);
    // Plays the reverse transition over `host` on a picture of `page`, which
    // the caller may delete at once.
    static void leave(QWidget* host, QWidget* page);

    // Off by default in test runs (VANTEL_TEST_MODE), where pages must be
    // final at once.
    static bool animationsEnabled();
    static void setAnimationsEnabled(bool enabled);
};

}  // namespace vantel
