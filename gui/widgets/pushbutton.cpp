#include "gui/widgets/pushbutton.h"

namespace Gui {

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent)
{
}

PushButton::PushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

PushButton::PushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
}

void PushButton::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    emit Shown();
}

void PushButton::hideEvent(QHideEvent* event)
{
    QPushButton::hideEvent(event);
    emit Hidden();
}

bool PushButton::hitButton(const QPoint& pos) const
{
    // The top two rows belong to the tool bar's edge, not to the button.
    return pos.y() > 1;
}

} // namespace Gui
