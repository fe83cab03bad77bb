#pragma once

// The few line icons of the export views the kit does not draw (eye,
// calendar, calendar with a check, data set, checklist), in the kit's stroke
// style.

#include <QColor>
#include <QPixmap>

namespace vantel::export_view {

enum class ExportIcon { eye, calendar, calendarCheck, dataSet, checklist, document, error, check };

QPixmap exportIcon(ExportIcon icon, const QColor& color, double size);

}  // namespace vantel::export_view
