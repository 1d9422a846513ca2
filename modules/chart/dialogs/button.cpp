/*
 * Ignores each key press, so that Qt offers it to the parent widget and QPushButton's own key
 * handling is bypassed.
 */
#include "modules/chart/dialogs/button.h"

#include "modules/chart/dialogs/cselectprimitivewidget.h"

#include <QKeyEvent>

namespace gui {

Button::Button(const QString& text, CSelectPrimitiveWidget* panel)
    : QPushButton(text, panel)
    , m_panel(panel)
{
}

void Button::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

} // namespace gui
