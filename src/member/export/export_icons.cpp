#include "member/export/export_icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace vantel::export_view {

namespace {
const char* pathsOf(ExportIcon icon)
{
    switch (icon) {
    case ExportIcon::eye:
        return "<path d='M2 12s3.6-7 10-7 10 7 10 7-3.6 7-10 7S2 12 2 12z'/><circle cx='12' cy='12' r='3'/>";
    case ExportIcon::calendar:
        return "<rect x='3' y='5' width='18' height='16' rx='2'/><path d='M3 10h18M8 3v4M16 3v4'/>";
    case ExportIcon::calendarCheck:
        return "<rect x='3' y='5' width='18' height='16' rx='2'/><path d='M3 10h18M8 3v4M16 3v4M9 15.5l2 2 4-4'/>";
    case ExportIcon::dataSet:
        return "<ellipse cx='12' cy='6' rx='8' ry='3'/><path d='M4 6v6c0 1.7 3.6 3 8 3s8-1.3 8-3V6'/>"
               "<path d='M4 12v6c0 1.7 3.6 3 8 3s8-1.3 8-3v-6'/>";
    case ExportIcon::checklist:
        return "<path d='M3 6l1.5 1.5L7 5M3 12l1.5 1.5L7 11M3 18l1.5 1.5L7 17M11 6h10M11 12h10M11 18h10'/>";
    case ExportIcon::document:
        return "<path d='M14 3H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V8z'/><path d='M14 3v5h5M9 13h6M9 17h4'/>";
    case ExportIcon::error:
        return "<circle cx='12' cy='12' r='9'/><path d='M12 7.5v5.5M12 16.2v.3'/>";
    case ExportIcon::check:
        return "<path d='M5 12.5l4.5 4.5L19 7.5'/>";
    }
    return "";
}
}  // namespace

QPixmap exportIcon(ExportIcon icon, const QColor& color, double size)
{
    const double dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const int side = std::max(1, int(std::lround(size)));
    const QByteArray svg = QStringLiteral(
                               "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' stroke='%1' "
                               "stroke-opacity='%2' stroke-width='1.6' stroke-linecap='round' stroke-linejoin='round'>%3</svg>")
                               .arg(color.name(QColor::HexRgb))
                               .arg(color.alphaF())
                               .arg(QString::fromLatin1(pathsOf(icon)))
                               .toUtf8();
    QPixmap pm(QSize(side, side) * dpr);
    pm.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter p(&pm);
    renderer.render(&p);
    p.end();
    pm.setDevicePixelRatio(dpr);
    return pm;
}

}  // namespace vantel::export_view
