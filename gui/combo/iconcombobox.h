#pragma once

#include "gui/combo/basecombobox.h"

namespace Gui {

// A face showing the current item's picture and text (used as a colour selector).
class IconComboBox : public BaseComboBox
{
    Q_OBJECT
public:
    explicit IconComboBox(QWidget* parent = nullptr);

    void UpdateFacadeComboButton() override;
    QLabel* IconLabel() const { return m_iconLabel; }

private:
    void SetFacadeComboButton();
    void SetContextMenu();

    QLabel* m_iconLabel = nullptr;
};

} // namespace Gui
