/*
 * Paints a widget in one colour and lets a click replace that colour through a picker function.
 * The colour shown lives in the palette, the last one picked in m_color, which the owner can read
 * through currentColor. The picker is shared by all frames, so setColorPicker affects existing
 * ones too.
 */
#include "properties/linestyle/ccolorpreviewframe.h"

#include "properties/linestyle/czqlineprop.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

QColor DialogPicker(const QColor& initial)
{
    return QColorDialog::getColor(
        initial, nullptr, QStringLiteral("Select Color"), QColorDialog::DontUseNativeDialog);
}

CColorPreviewFrame::ColorPicker picker = &DialogPicker;

} // namespace

CColorPreviewFrame::CColorPreviewFrame(CZqLineProp* owner)
    : QWidget(owner)
    , m_owner(owner)
    , m_color(int32_t(QColor(Qt::white).rgb()))
{
    setBackground(Qt::white);
}

void CColorPreviewFrame::setColorPicker(ColorPicker replacement)
{
    picker = replacement ? replacement : &DialogPicker;
}

void CColorPreviewFrame::setBackground(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, backgroundRole(), color);
    setPalette(palette);
    update();
}

// Without a style the swatch keeps its colour. Any alpha in the style's colour is ignored, so the
// swatch is opaque.
void CColorPreviewFrame::setNewValue(const coreTypeShow* style)
{
    if (style)
        setBackground(QColor(QRgb(uint32_t(style->colorDown))));
}

void CColorPreviewFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Reads the same palette role that setBackground writes.
    painter.fillRect(event->rect(), palette().brush(palette().currentColorGroup(), backgroundRole()));
}

void CColorPreviewFrame::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    const QColor chosen = picker(QColor(QRgb(uint32_t(m_color))));
    if (!chosen.isValid())
        return;
    // Stored before the owner is told, so that currentColor() already gives the new colour during
    // that call.
    m_color = int32_t(chosen.rgb());
    if (m_owner)
        m_owner->changeSelectedListItems(0);
    setBackground(chosen);
}
