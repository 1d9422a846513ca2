/*
 * Recolours widgets, shortens text to a pixel width and sizes a combo box's list; a null widget or
 * box is ignored.
 */
#include "common/fonts/widgetfunctions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

void SetPaletteColor(
    QWidget* widget, QPalette::ColorRole role, const QColor& color, QPalette::ColorGroup group, bool children)
{
    if (!widget)
        return;
    if (children) {
        // findChildren already returns all descendants, so the nested call passes false; true
        // would visit deeper widgets repeatedly.
        for (QWidget* child : widget->findChildren<QWidget*>())
            SetPaletteColor(child, role, color, group, false);
    }
    QPalette palette = widget->palette();
    palette.setBrush(group, role, QBrush(color, Qt::SolidPattern));
    widget->setPalette(palette);
}

namespace Common {

QString CutString(const QString& text, int width, const QFontMetrics& metrics)
{
    const QString dots = QStringLiteral("...");
    QString rest = text;
    // Five characters shrink to 3, 1, then 0; the empty text ends the loop even when the dots
    // alone are too wide.
    while (!rest.isEmpty() && metrics.horizontalAdvance(rest + dots) > width)
        rest.chop(2);
    return rest + dots;
}

void ComputeMinmimumDropDown(QComboBox* box, int margin, int minimum, int maximum)
{
    if (!box)
        return;
    box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    int width = margin + widest;
    // The maximum is applied last and wins a conflict: margin 10, widest 50, minimum 100 and
    // maximum 80 go from 60 to 100 to 80.
    if (minimum > 0 && width < minimum)
        width = minimum;
    if (maximum > 0 && width > maximum)
        width = maximum;
    box->view()->setMinimumWidth(width);
}

} // namespace Common
