#pragma once

#include "member/shell/stroke_icons.h"

#include <QString>

#include <optional>

namespace vantel {

// One module entry of the designation menus: its label, kind, icon and the
// route path with the ids that open it.
struct MenuItemed {
    QString text;
    QString title;                 // translation key of the kind
    std::optional<QString> icon;   // SVG asset path; the catalogue never sets it
    StrokeIconPtr hugeIconData;    // shared by icon number
    QString id;
    QString path;
    std::optional<QString> modeId;
    bool isMobileApp = false;

    // The vector icon, or none.
    const StrokeIcon* hugeIcon() const { return hugeIconData.get(); }

    friend bool operator==(const MenuItemed& a, const MenuItemed& b)
    {
        const bool sameIcon = a.hugeIconData == b.hugeIconData
            || (a.hugeIconData && b.hugeIconData && *a.hugeIconData == *b.hugeIconData);
        return a.text == b.text && a.title == b.title && a.icon == b.icon && sameIcon && a.id == b.id
            && a.path == b.path && a.modeId == b.modeId && a.isMobileApp == b.isMobileApp;
    }
    QString toString() const;
};

}  // namespace vantel
