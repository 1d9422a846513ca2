/*
 * Keeps a label's picture and visibility in step with the two buttons beside it. Signals from
 * either button reach the same slots, which don't ask who sent them but count how many are down,
 * so the count given to the constructor has to match the buttons at that moment. Each press,
 * release or toggle ends in SetBackground, which picks the picture from the count.
 */
#include "gui/widgets/toolbarbuttonsseparator.h"

#include "gui/widgets/pushbutton.h"

#include <QPixmap>

namespace Gui {

ToolBarButtonsSeparator::ToolBarButtonsSeparator(PushButton* left, PushButton* right,
    const QString& normalImage, const QString& pressedImage, StatesSeparator state, QWidget* parent)
    : QLabel(parent)
    , m_left(left)
    , m_right(right)
    , m_normalImage(normalImage)
    , m_pressedImage(pressedImage)
    , m_state(state)
{
    Connect(m_left);
    Connect(m_right);
    SetBackground();
}

bool ToolBarButtonsSeparator::IsVisible(PushButton* button) const
{
    // A missing neighbour counts as visible, so a separator with one button follows that button
    // alone.
    if (!button)
        return true;
    QWidget* parent = button->parentWidget();
    return parent ? button->isVisibleTo(parent) : !button->isHidden();
}

void ToolBarButtonsSeparator::Connect(PushButton* button)
{
    if (!button)
        return;
    connect(button, &PushButton::Shown, this, &ToolBarButtonsSeparator::OnButtonVisibilityChanged);
    connect(button, &PushButton::Hidden, this, &ToolBarButtonsSeparator::OnButtonVisibilityChanged);
    // How a neighbour is followed is fixed now: by its toggles, or by press and release.
    if (button->isCheckable()) {
        connect(button, &PushButton::toggled, this, &ToolBarButtonsSeparator::OnButtonToggled);
    } else {
        connect(button, &PushButton::pressed, this, &ToolBarButtonsSeparator::OnButtonPressed);
        connect(button, &PushButton::released, this, &ToolBarButtonsSeparator::OnButtonReleased);
    }
}

void ToolBarButtonsSeparator::OnButtonVisibilityChanged()
{
    setVisible(IsVisible(m_left) && IsVisible(m_right));
}

void ToolBarButtonsSeparator::OnButtonPressed()
{
    // The count stops at two: 0 becomes 1, while 1 and 2 both become 2.
    m_state = m_state != NoneDown ? BothDown : OneDown;
    SetBackground();
}

void ToolBarButtonsSeparator::OnButtonReleased()
{
    m_state = m_state == BothDown ? OneDown : NoneDown;
    SetBackground();
}

void ToolBarButtonsSeparator::OnButtonToggled(bool checked)
{
    if (checked)
        OnButtonPressed();
    else
        OnButtonReleased();
}

void ToolBarButtonsSeparator::SetBackground()
{
    const QPixmap pixmap(m_state != NoneDown ? m_pressedImage : m_normalImage);
    // An image that can't be loaded leaves the earlier picture and size in place.
    if (pixmap.isNull())
        return;
    setPixmap(pixmap);
    setFixedSize(pixmap.size());
}

} // namespace Gui
