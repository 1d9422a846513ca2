#pragma once

#include "gui/combo/combobox.h"

#include <QPersistentModelIndex>

#include <functional>

namespace Gui {

// The instrument chooser of a quotes table cell; it knows the cell that owns it.
class QuotesTableComboBox : public ComboBox
{
    Q_OBJECT
public:
    QuotesTableComboBox(const QModelIndex& ownerIndex, QWidget* parent);

    const QPersistentModelIndex& GetOwnerIndex() const { return m_ownerIndex; }
    void SetStyleComboButton() override;

    // Where the instruments to offer come from. A table may list thousands, and the input row's
    // chooser is made again with each change of the table's look: the menu is filled when it is
    // needed, at a press or by `FillInstruments`, from the list as it is then.
    void SetInstruments(std::function<QAbstractItemModel*()> instruments);
    void FillInstruments();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Persistent: rows above the chooser come and go while it stays open.
    QPersistentModelIndex m_ownerIndex;
    std::function<QAbstractItemModel*()> m_instruments;
};

} // namespace Gui
