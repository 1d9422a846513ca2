#pragma once

#include "modules/shell/toolbar/maintoolbarbuttonsgroup.h"

class QVBoxLayout;

namespace MainGui {

// The buttons stacked, the first added lowest, each with its text beside a small icon.
class MainToolBarVButtonsGroup : public MainToolBarButtonsGroup
{
    Q_OBJECT
public:
    static constexpr int Height = 41;

    explicit MainToolBarVButtonsGroup(QWidget* parent);

    void AddButton(Gui::RibbonToolButton* button) override;
    int GetButtonSpacing() const override { return 1; }
    QSize sizeHint() const override;

private:
    QVBoxLayout* m_layout;
};

} // namespace MainGui
