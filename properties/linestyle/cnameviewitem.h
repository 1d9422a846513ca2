#pragma once

#include "api/datapointrecords.h"

#include <QTreeWidgetItem>

// One line of the list: its own copy of an array's name and display style.
class CNameViewItem : public QTreeWidgetItem
{
public:
    CNameViewItem(QTreeWidget* list, const zqDataPointArray* array);

    void reInit(const zqDataPointArray* array);
    const coreNameInstrument& name() const { return m_name; }
    coreTypeShow& style() { return m_style; }
    const coreTypeShow& style() const { return m_style; }

    static coreTypeShow StyleOf(const zqDataPointArray& array);
    static void ApplyStyle(zqDataPointArray& array, const coreTypeShow& style);

private:
    coreNameInstrument m_name {};
    coreTypeShow m_style {};
};
