#pragma once

#include "gui/combo/basecombobox.h"

namespace Gui {

// The text face: a title label following the current item (its id read as a model row).
class ComboBox : public BaseComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    void UpdateFacadeComboButton() override;

private:
    void SetFacadeComboButton();
    void SetContextMenu();
};

} // namespace Gui
