#pragma once

#include "modules/linestudies/levels/czqpropdoubletableitem.h"

class QTableWidget;

namespace LineStudies {

// The value cell of a level: typing into the empty last row adds a level, emptying the last
// level removes the empty row below it.
class CDoubleTableItem : public CZqPropDoubleTableItem
{
    Q_OBJECT
public:
    // Edit kind 3 makes the cell read-only for the table.
    CDoubleTableItem(int precision, QTableWidget* table, int editKind, bool nonNegative);

    void CreateValidator() override;
    void setEnabled(bool enabled);
    int precision() const { return m_precision; }

protected:
    void TextChangedImpl(const QString& text) override;
    void LostFocusImpl() override;

private:
    bool m_nonNegative;
    int m_precision;
};

} // namespace LineStudies
