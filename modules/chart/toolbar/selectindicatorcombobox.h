#pragma once

#include "gui/combo/combobox.h"

namespace GraphGui {

// The tool bar's indicator list: picking an entry asks for that indicator and leaves the
// fixed title in place.
class SelectIndicatorCombobox : public Gui::ComboBox
{
    Q_OBJECT
public:
    explicit SelectIndicatorCombobox(QWidget* parent = nullptr);

private slots:
    void OnItemSelected(QAction* action) override;
};

} // namespace GraphGui
