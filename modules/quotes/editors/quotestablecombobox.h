#pragma once

#include "gui/combo/combobox.h"

#include <QPersistentModelIndex>

namespace Gui {

// The instrument chooser of a quotes table cell; it knows the cell that owns it.
class QuotesTableComboBox : public ComboBox
{
    Q_OBJECT
public:
    QuotesTableComboBox(const QModelIndex& ownerIndex, QWidget* parent);

    const QPersistentModelIndex& GetOwnerIndex() const { return m_ownerIndex; }
    void SetStyleComboButton() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Persistent: rows above the chooser come and go while it stays open.
    QPersistentModelIndex m_ownerIndex;
};

} // namespace Gui
