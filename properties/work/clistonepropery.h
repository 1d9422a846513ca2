#pragma once

#include "properties/work/statechangeproperty.h"

#include <vector>

class COneProperty;
class CPropertyWork;

// The rows of one page, run as one; it owns them.
class CListOnePropery
{
public:
    explicit CListOnePropery(CPropertyWork* work);
    CListOnePropery(const CListOnePropery&) = delete;
    CListOnePropery& operator=(const CListOnePropery&) = delete;
    ~CListOnePropery();

    // False when the row could not be added; the caller then keeps it.
    bool addProperty(COneProperty* row);
    void setParameters();
    void inicWidget();
    void refreshParameters();
    void checkParameters(stateChangeProperty& total);

    int count() const { return int(m_rows.size()); }
    CPropertyWork* work() const { return m_work; }

private:
    CPropertyWork* m_work;
    std::vector<COneProperty*> m_rows;
};
