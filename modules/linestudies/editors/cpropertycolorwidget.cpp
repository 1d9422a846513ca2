/*
 * Keeps the selected colour in the widget's own palette, with no separate member. A mouse release
 * emits mousePressed, which the constructor connects to OnMousePressed, and that opens the dialog
 * and stores a valid choice.
 */
#include "modules/linestudies/editors/cpropertycolorwidget.h"

#include "common/fonts/widgetfunctions.h"
#include "framework/module/cmodule.h"

#include <QColorDialog>

CPropertyColorWidget::CPropertyColorWidget(QWidget* parent)
    : CPropertyColorWidget(Qt::white, parent)
{
}

CPropertyColorWidget::CPropertyColorWidget(const QColor& color, QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFrameStyle(QFrame::Plain);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The size hint returns the current size, so with the fixed policy this 50 by 18 is what a
    // layout keeps.
    resize(50, 18);
    // Lets Qt paint the swatch from the palette, so no paint handler is needed.
    setAutoFillBackground(true);
    SetSelectedColor(color);
    connect(this, &CPropertyColorWidget::mousePressed, this, &CPropertyColorWidget::OnMousePressed);
}

QColor CPropertyColorWidget::GetSelectedColor() const
{
    // Reads the Active group because that is the one SetSelectedColor passes on.
    return palette().color(QPalette::Active, QPalette::Window);
}

void CPropertyColorWidget::SetSelectedColor(const QColor& color)
{
    SetPaletteColor(this, backgroundRole(), color, QPalette::Active, false);
}

void CPropertyColorWidget::mouseReleaseEvent(QMouseEvent*)
{
    // The constructor's connection is the first and the dialog blocks, so slots connected directly
    // later on run after the choice is made or cancelled.
    emit mousePressed();
}

void CPropertyColorWidget::OnMousePressed()
{
    CModule* module = GetModule();
    const QColor chosen = QColorDialog::getColor(GetSelectedColor(), nullptr,
        module ? module->tr("C0095") : QStringLiteral("Select color"), QColorDialog::DontUseNativeDialog);
    if (chosen.isValid())
        SetSelectedColor(chosen);
}
