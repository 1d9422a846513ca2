#pragma once

#include "modules/shell/toolbar/maintoolbarbuttonsgroup.h"

class QHBoxLayout;

namespace MainGui {

// The buttons side by side, each with its text under the tool bar's large icon.
class MainToolBarHButtonsGroup : public MainToolBarButtonsGroup
{
    Q_OBJECT
public:
    static constexpr int Height = 54;

    explicit MainToolBarHButtonsGroup(QWidget* parent);

    void AddButton(Gui::RibbonToolButton* button) override;
    int GetButtonSpacing() const override { return 6; }
    QSize sizeHint() const override;

private:
    QHBoxLayout* m_layout;
};

} // namespace MainGui
