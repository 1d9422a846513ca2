/*
 * Shows one colour as a filled rectangle and passes each new choice to the bound object, if there
 * is one. The chosen colour is kept in the frame, while painting reads the palette, so a change
 * has to go through showColor to become visible.
 */
#include "modules/linestudies/editors/ccolorpreviewframe.h"

#include "common/fonts/widgetfunctions.h"
#include "modules/linestudies/objects/cbaseclassls.h"

#include <QColorDialog>
#include <QPaintEvent>
#include <QPainter>

namespace LineStudies {

CColorPreviewFrame::CColorPreviewFrame(QWidget* parent, const QColor& color, CBaseClassLS* object)
    : QWidget(parent)
    , m_color(color)
    , m_object(object)
{
    showColor(m_color);
}

void CColorPreviewFrame::showColor(const QColor& color)
{
    SetPaletteColor(this, backgroundRole(), color, QPalette::All, false);
}

void CColorPreviewFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(backgroundRole()));
}

void CColorPreviewFrame::mouseReleaseEvent(QMouseEvent*)
{
    // getColor blocks until the dialog closes and returns an invalid colour on cancel; the frame
    // and the object then keep the old one.
    const QColor chosen = QColorDialog::getColor(
        m_color, nullptr, QStringLiteral("Select Color"), QColorDialog::DontUseNativeDialog);
    if (chosen.isValid()) {
        m_color = chosen;
        if (m_object)
            m_object->changeColor(m_color);
    }
    showColor(m_color);
}

void CColorPreviewFrame::setNewColorFrame(const QColor& color)
{
    m_color = color;
    showColor(m_color);
    // The object is told even when the colour equals the current one.
    if (m_object)
        m_object->changeColor(m_color);
}

} // namespace LineStudies
