#pragma once

#include <QLabel>
#include <QString>

namespace Gui {

class PushButton;

// The image between two tool bar buttons: pressed while either neighbour is down, hidden while
// either neighbour is hidden.
class ToolBarButtonsSeparator : public QLabel
{
    Q_OBJECT
public:
    // The number of neighbouring buttons that are down.
    enum StatesSeparator {
        NoneDown = 0,
        OneDown = 1,
        BothDown = 2,
    };

    ToolBarButtonsSeparator(PushButton* left, PushButton* right, const QString& normalImage,
        const QString& pressedImage, StatesSeparator state, QWidget* parent = nullptr);

    StatesSeparator State() const { return m_state; }

private slots:
    void OnButtonVisibilityChanged();
    void OnButtonPressed();
    void OnButtonReleased();
    void OnButtonToggled(bool checked);

private:
    bool IsVisible(PushButton* button) const;
    void Connect(PushButton* button);
    void SetBackground();

    PushButton* m_left;
    PushButton* m_right;
    QString m_normalImage;
    QString m_pressedImage;
    StatesSeparator m_state;
};

} // namespace Gui
