#pragma once

#include <QWidget>

namespace Gui {
class RibbonToolButton;
}

namespace MainGui {

// The change-limits and close-position buttons of the main tool bar, side by side or stacked.
class MainToolBarButtonsGroup : public QWidget
{
    Q_OBJECT
public:
    enum Orientations { Horizontal = 1, Vertical = 2 };

    Orientations GetOrientation() const { return m_orientation; }

    virtual void AddButton(Gui::RibbonToolButton* button) = 0;
    virtual int GetButtonSpacing() const = 0;

    // A group of that orientation without margins, with its spacing and fixed height.
    static MainToolBarButtonsGroup* Create(Orientations orientation, QWidget* parent);
    // A group of the other orientation holding the old group's buttons in their order; the
    // caller puts it in place of the old one and deletes that.
    static MainToolBarButtonsGroup* ChangeOrientation(
        MainToolBarButtonsGroup* group, Orientations orientation, QWidget* parent);

protected:
    MainToolBarButtonsGroup(Orientations orientation, QWidget* parent);

private:
    Orientations m_orientation;
};

} // namespace MainGui
