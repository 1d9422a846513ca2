/*
 * A small swatch that shows its colour as the background colour of its palette. A click opens the
 * colour dialog and passes the choice to SetColor, which stores it, repaints and then signals, so
 * a listener already reads the new colour; an unchanged colour does neither.
 */
#include "services/widgets/properties/colorpropertywidget.h"

#include "framework/module/cmodule.h"

#include <QColorDialog>

namespace CommonData {

ColorPropertyWidget::ColorPropertyWidget(QWidget* parent, const QColor& color)
    : QFrame(parent)
    , m_color(color)
{
    setFrameShape(QFrame::Box);
    setFrameStyle(QFrame::Plain);
    // With sizeHint returning the current size, the fixed policy makes a layout keep the size set
    // next.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(50, 18);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Active, backgroundRole(), m_color);
    setPalette(p);
}

void ColorPropertyWidget::Paint()
{
    QPalette p = palette();
    p.setColor(backgroundRole(), m_color);
    setPalette(p);
}

void ColorPropertyWidget::SetColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    Paint();
    emit SignalColorChange(this);
}

void ColorPropertyWidget::mousePressEvent(QMouseEvent*)
{
    CModule* module = GetModule();
    const QString title = module ? module->tr("C0095") : QStringLiteral("C0095");
    const QColor chosen = QColorDialog::getColor(m_color, nullptr, title, QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns an invalid colour, which leaves the swatch as it was.
    if (chosen.isValid())
        SetColor(chosen);
}

} // namespace CommonData
