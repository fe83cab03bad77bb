#include "member/shell/stroke_icons.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStringList>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

// Compact artwork: elements separated by ";", each "p:<d>", "c:cx cy r" or
// "e:cx cy rx ry".
StrokeIcon parse(const char* art, const char* width = "1.5")
{
    StrokeIcon out;
    const QStringList parts = QString::fromLatin1(art).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString body = part.mid(2).trimmed();
        IconElement e;
        if (part.startsWith(u"p:"_s)) {
            e.kind = QStringLiteral("path");
            e.attributes = {{QStringLiteral("d"), body}};
        } else {
            const QStringList n = body.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (part.startsWith(u"c:"_s) && n.size() == 3) {
                e.kind = QStringLiteral("circle");
                e.attributes = {{QStringLiteral("cx"), n[0]}, {QStringLiteral("cy"), n[1]}, {QStringLiteral("r"), n[2]}};
            } else if (part.startsWith(u"e:"_s) && n.size() == 4) {
                e.kind = QStringLiteral("ellipse");
                e.attributes = {{QStringLiteral("cx"), n[0]}, {QStringLiteral("cy"), n[1]},
                                {QStringLiteral("rx"), n[2]}, {QStringLiteral("ry"), n[3]}};
            } else {
                continue;
            }
        }
        e.attributes.append({QStringLiteral("stroke"), QStringLiteral("currentColor")});
        e.attributes.append({QStringLiteral("strokeWidth"), QString::fromLatin1(width)});
        e.attributes.append({QStringLiteral("strokeLinecap"), QStringLiteral("round")});
        e.attributes.append({QStringLiteral("strokeLinejoin"), QStringLiteral("round")});
        out.push_back(std::move(e));
    }
    return out;
}

// The catalogue's 56 icons, by number.
constexpr std::array<const char*, 56> kDesignation{
    /*1 department*/ "p:M3 21h18M5 21V9l7-5 7 5v12;p:M9 21v-6h6v6;p:M10 10h4",
    /*2 doctoral*/ "p:M2 9l10-5 10 5-10 5z;p:M6 11v5c2 2 10 2 12 0v-5;p:M22 9v6",
    /*3 academic*/ "p:M4 19V5a2 2 0 0 1 2-2h12v16H6a2 2 0 0 0-2 2 2 2 0 0 0 2 2h12;p:M8 7h6",
    /*4 class*/ "p:M3 5h18v11H3z;p:M8 21l4-5 4 5;p:M7 9h6",
    /*5 moderated subject*/ "p:M4 4h11l5 5v11H4z;p:M15 4v5h5;p:M8 14l2 2 4-4",
    /*6 subject*/ "p:M4 4h11l5 5v11H4z;p:M15 4v5h5;p:M8 13h8M8 17h5",
    /*7 finance*/ "p:M3 7h18v12H3z;p:M3 11h18;c:16 15 1.5",
    /*8 finance moderator*/ "p:M4 5h16v14H4z;p:M8 9h8M8 13h8M8 17h4",
    /*9 fee request*/ "p:M12 3v18;p:M17 7H9.5a3 3 0 0 0 0 6h5a3 3 0 0 1 0 6H6",
    /*10 admission*/ "p:M15 19l2 2 4-4;c:9 7 4;p:M3 21v-2a6 6 0 0 1 9-5",
    /*11 admission moderator*/ "c:12 8 4;p:M4 21a8 8 0 0 1 16 0;p:M12 12v4",
    /*12 hostel*/ "p:M3 21V8l9-5 9 5v13;p:M8 21v-5h8v5;p:M8 11h2M14 11h2",
    /*13 warden*/ "p:M12 3l8 3v6c0 5-3.5 8-8 9-4.5-1-8-4-8-9V6z;p:M9 12l2 2 4-4",
    /*14 people*/ "c:9 8 3;c:17 9 2.5;p:M3 20a6 6 0 0 1 12 0;p:M15 20a4 4 0 0 1 6-3.5",
    /*15 id card*/ "p:M3 5h18v14H3z;c:9 11 2;p:M6 16a3 3 0 0 1 6 0;p:M14 10h4M14 14h3",
    /*16 site*/ "c:12 12 9;p:M3 12h18;e:12 12 4 9",
    /*17 feedback*/ "p:M4 4h16v12H8l-4 4z;p:M8 8h8M8 12h5",
    /*18 calendar*/ "p:M4 6h16v14H4z;p:M4 10h16;p:M8 3v4M16 3v4",
    /*19 exam*/ "p:M6 3h12v18H6z;p:M9 8h6M9 12h6;p:M9 16l1.5 1.5L13 15",
    /*20 authority*/ "p:M4 10h16;p:M12 3l9 5H3z;p:M6 10v8M10 10v8M14 10v8M18 10v8;p:M3 21h18",
    /*21 clearance*/ "p:M9 12l2 2 4-4;c:12 12 9",
    /*22 forms*/ "p:M6 3h12v18H6z;p:M9 7h6;p:M9 11h1M12 11h3M9 15h1M12 15h3",
    /*23 registration*/ "p:M5 4h14v16H5z;p:M9 4v16;p:M12 9h4M12 13h4",
    /*24 registration manager*/ "p:M5 4h10v16H5z;c:18 16 3;p:M18 14.5v1.5l1 1;p:M8 8h4",
    /*25 enquiry*/ "c:12 12 9;p:M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.6.3-1 .9-1 1.6v.6M12 17v.3",
    /*26 events*/ "p:M4 6h16v14H4z;p:M4 10h16;p:M12 13l1 2h2l-1.6 1.2.6 2-2-1.3-2 1.3.6-2L9 15h2z",
    /*27 attendance*/ "p:M4 6h16v14H4z;p:M4 10h16;p:M9 15l2 2 4-4",
    /*28 library*/ "p:M4 4h4v16H4zM10 4h4v16h-4z;p:M16 5l3.5-1 3 15.5-3.5 1z",
    /*29 all books*/ "p:M5 4h11a3 3 0 0 1 3 3v13H8a3 3 0 0 1-3-3z;p:M5 17a3 3 0 0 1 3-3h11",
    /*30 issued books*/ "p:M4 5h9v14H4z;p:M15 12h6M18 9l3 3-3 3",
    /*31 collection logs*/ "p:M4 5h16M4 10h16M4 15h10M4 20h7;c:18 18 3",
    /*32 fines*/ "c:12 12 9;p:M9 8h6M9 11h6M13 8c1 3-1 5-4 5l5 4",
    /*33 library export*/ "p:M4 4h10l6 6v10H4z;p:M12 11v6M9 14l3 3 3-3",
    /*34 settings*/ "c:12 12 3;p:M12 2v3M12 19v3M2 12h3M19 12h3M4.9 4.9l2.1 2.1M17 17l2.1 2.1M4.9 19.1L7 17M17 7l2.1-2.1",
    /*35 leave authority*/ "p:M4 20c4-1 6-5 6-9a8 8 0 0 1 10-7c-1 7-6 11-12 12",
    /*36 cell coordinator*/ "c:12 12 9;c:12 12 4;p:M12 3v2M12 19v2M3 12h2M19 12h2",
    /*37 committee*/ "c:12 7 3;c:5 10 2;c:19 10 2;p:M7 20a5 5 0 0 1 10 0;p:M2 18a3 3 0 0 1 5-2M22 18a3 3 0 0 0-5-2",
    /*38 certificate moderator*/ "p:M4 4h16v12H4z;c:12 17 3;p:M10.5 19.5L10 22l2-1 2 1-.5-2.5",
    /*39 certificate authority*/ "p:M5 3h14v14H5z;p:M8 7h8M8 11h5;c:16 18 3",
    /*40 grievance*/ "p:M12 3l9.5 16.5h-19z;p:M12 10v4.5M12 17.5v.5",
    /*41 grievance moderator*/ "p:M4 4h16v12H9l-5 4z;p:M12 7v4M12 13.5v.3",
    /*42 store*/ "p:M3 9l2-5h14l2 5;p:M4 9v11h16V9;p:M3 9h18;p:M10 20v-5h4v5",
    /*43 guide*/ "p:M3 4h18v11H3z;c:8 19 2;p:M13 8h5M13 11h3;p:M5 8l2 2",
    /*44 payroll*/ "p:M3 6h18v12H3z;c:12 12 2.5;p:M6 9v6M18 9v6",
    /*45 event seminars*/ "p:M3 10l13-5v14L3 14z;p:M16 9a3 3 0 0 1 0 6;p:M6 14l1 5h3l-1-4",
    /*46 event moderator*/ "c:12 8 3;p:M6 21v-2a6 6 0 0 1 12 0v2;p:M17 4l2-1M19 8h2",
    /*47 seminar moderator*/ "p:M3 4h18v11H3z;p:M12 15v4M8 21h8;p:M7 8h6",
    /*48 placement*/ "p:M4 8h16v12H4z;p:M9 8V5h6v3;p:M4 13h16",
    /*49 trust master*/ "p:M3 10l9-6 9 6;p:M5 10v10h14V10;c:12 14 2",
    /*50 vendors*/ "p:M1 7h13v9H1z;p:M14 10h4l3 3v3h-7;c:6 18 2;c:17 18 2",
    /*51 requisitions*/ "p:M9 3h6v3H9z;p:M7 5H5v16h14V5h-2;p:M8 11h8M8 15h5",
    /*52 quotation*/ "p:M6 3h12v18l-3-2-3 2-3-2-3 2z;p:M9 8h6M9 12h6",
    /*53 finalisation*/ "p:M4 20h16;p:M14 4l6 6-9 9H5v-6z",
    /*54 delivery*/ "p:M12 3l9 5v8l-9 5-9-5V8z;p:M3 8l9 5 9-5M12 13v8",
    /*55 subject master*/ "p:M4 5a2 2 0 0 1 2-2h14v18H6a2 2 0 0 1-2-2z;p:M8 8h8;c:12 14 2",
    /*56 meeting*/ "p:M3 19h18;p:M6 19v-5h12v5;c:8 8 2;c:16 8 2;p:M12 4v3",
};

const char* shellArt(ShellIcon i)
{
    switch (i) {
    case ShellIcon::dashboard: return "p:M4 4h7v7H4zM13 4h7v4h-7zM13 10h7v10h-7zM4 13h7v7H4z";
    case ShellIcon::explore: return "c:12 12 9;p:M15.5 8.5l-2 5-5 2 2-5z";
    case ShellIcon::member: return "c:12 8 4;p:M4 21a8 8 0 0 1 16 0";
    case ShellIcon::notification: return "p:M6 16V11a6 6 0 0 1 12 0v5l2 2H4z;p:M10 20a2 2 0 0 0 4 0";
    case ShellIcon::switchAccount: return "p:M4 8h14l-3-3M20 16H6l3 3";
    case ShellIcon::tutorials: return "p:M3 5h18v12H3z;p:M10 9l5 2-5 2z;p:M8 21h8";
    case ShellIcon::support: return "p:M4 14v-2a8 8 0 0 1 16 0v2;p:M4 14h3v5H4zM17 14h3v5h-3z";
    case ShellIcon::institute: return "p:M3 21h18M5 21V10M19 21V10M9 21v-7h6v7;p:M2 10l10-6 10 6z";
    case ShellIcon::settings: return kDesignation[33];
    case ShellIcon::profile: return "c:12 12 9;c:12 10 3;p:M6.5 18.5a6 6 0 0 1 11 0";
    case ShellIcon::logOut: return "p:M14 4H5v16h9;p:M10 12h11M18 9l3 3-3 3";
    case ShellIcon::staffGuide: return kDesignation[42];
    case ShellIcon::taskBoxes: return "p:M4 4h6v6H4zM14 4h6v6h-6zM4 14h6v6H4z;p:M14 17l2 2 4-4";
    case ShellIcon::megaphone: return kDesignation[44];
    case ShellIcon::books: return kDesignation[27];
    case ShellIcon::chart: return "p:M4 20V4;p:M4 20h16;p:M8 16v-4M12 16V8M16 16v-6";
    case ShellIcon::reportDiagram: return "p:M3 21a9 9 0 0 1 9-9M3 21a5 5 0 0 1 5-5;c:17 7 4.5;p:M17 5v2.5M17 9.5v.2";
    case ShellIcon::personCard: return kDesignation[14];
    case ShellIcon::branchMerge: return "c:6 5 2;c:6 19 2;c:18 12 2;p:M6 7v10;p:M6 9c0 3 4 3 10 3";
    case ShellIcon::language: return "c:12 12 9;p:M3 12h18;e:12 12 4 9;p:M5 7h14M5 17h14";
    case ShellIcon::sun: return "c:12 12 4;p:M12 2v2M12 20v2M2 12h2M20 12h2M4.9 4.9l1.4 1.4M17.7 17.7l1.4 1.4M4.9 19.1l1.4-1.4M17.7 6.3l1.4-1.4";
    case ShellIcon::cloudMoon: return "p:M7 19h10a4 4 0 0 0 0-8 6 6 0 0 0-11.5 2A3 3 0 0 0 7 19z;p:M15 3a4 4 0 0 0 5 5";
    case ShellIcon::back: return "p:M20 12H4M10 6l-6 6 6 6";
    case ShellIcon::chevronDown: return "p:M6 9l6 6 6-6";
    case ShellIcon::threeLines: return "p:M4 6h16M4 12h16M4 18h16";
    case ShellIcon::arrowForward: return "p:M4 12h16M14 6l6 6-6 6";
    case ShellIcon::twoLines: return "p:M4 9h16M4 15h16";
    case ShellIcon::feesCard: return kDesignation[6];
    case ShellIcon::search: return "c:11 11 7;p:M20 20l-4-4";
    }
    return "";
}

template <class Key, class Make>
StrokeIconPtr cached(std::map<Key, StrokeIconPtr>& cache, Key key, Make make)
{
    static std::mutex lock;
    std::lock_guard guard(lock);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, std::make_shared<const StrokeIcon>(make())).first;
    return it->second;
}

}  // namespace

StrokeIconPtr designationIcon(int number)
{
    if (number < 1 || number > int(kDesignation.size()))
        return nullptr;
    static std::map<int, StrokeIconPtr> cache;
    return cached(cache, number, [number] { return parse(kDesignation[size_t(number - 1)]); });
}

StrokeIconPtr shellIcon(ShellIcon icon)
{
    static std::map<ShellIcon, StrokeIconPtr> cache;
    return cached(cache, icon, [icon] { return parse(shellArt(icon)); });
}

StrokeIconPtr boldIcon(ShellIcon icon)
{
    static std::map<ShellIcon, StrokeIconPtr> cache;
    return cached(cache, icon, [icon] { return parse(shellArt(icon), "2.2"); });
}

QPixmap drawStrokeIcon(const StrokeIcon& icon, const QColor& color, double size)
{
    // Icons live for the whole run (the caches above hold them), so a drawing
    // is kept by the list's address, colour and size: a grid of 500 cards
    // renders each icon once.
    const QString key = u"stroke:%1:%2:%3"_s.arg(quintptr(&icon)).arg(color.rgba()).arg(size);
    QPixmap cachedPixmap;
    if (QPixmapCache::find(key, &cachedPixmap))
        return cachedPixmap;
    QString body;
    for (const IconElement& e : icon) {
        body += u'<' + e.kind;
        for (const auto& [k, v] : e.attributes) {
            QString name = k;
            // SVG spells the stroke attributes with dashes.
            for (int i = name.size() - 1; i > 0; --i)
                if (name[i].isUpper())
                    name.replace(i, 1, QStringLiteral("-") + name[i].toLower());
            const QString value = v == u"currentColor"_s ? color.name(QColor::HexRgb) : v.toHtmlEscaped();
            body += u' ' + name + u"='"_s + value + u'\'';
        }
        body += QStringLiteral("/>");
    }
    const QByteArray svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' "
                                          "stroke-opacity='%1'>%2</svg>")
                               .arg(color.alphaF())
                               .arg(body)
                               .toUtf8();
    const int px = std::max(1, int(std::lround(size)));
    const double dpr = 2.0;
    QPixmap pm(QSize(px, px) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QSvgRenderer r(svg);
    if (!r.isValid())
        return pm;
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p, QRectF(0, 0, px, px));
    }
    QPixmapCache::insert(key, pm);
    return pm;
}

QIcon strokeQIcon(const StrokeIcon& icon, const QColor& color, double size) { return QIcon(drawStrokeIcon(icon, color, size)); }

}  // namespace vantel
