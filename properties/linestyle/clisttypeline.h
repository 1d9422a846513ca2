#pragma once

#include "api/pentypes.h"

#include <QComboBox>

class CZqLineProp;

// The pen styles a line can be drawn in, from solid to dash-dot-dot.
class CListTypeLine : public QComboBox
{
    Q_OBJECT

public:
    CListTypeLine(eCoreTypeShowPen pen, CZqLineProp* owner, const char* name);
    CListTypeLine(CZqLineProp* owner, const char* name);

    void createList();
    eCoreTypeShowPen getItem() const;
    void setItem(eCoreTypeShowPen pen);

private slots:
    void changeActivate(int index);

private:
    void init(const char* name);

    CZqLineProp* m_owner;
    int m_codes[5] = { 1, 2, 3, 4, 5 };
};
