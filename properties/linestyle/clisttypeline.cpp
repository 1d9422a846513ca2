/*
 * Offers five pen styles and translates between the position in the list and the pen code in
 * m_codes. Both constructors fill the list through init before they select an entry. A choice by
 * the user is passed to the owner, which can fetch the pen with getItem.
 */
#include "properties/linestyle/clisttypeline.h"

#include "properties/linestyle/czqlineprop.h"
#include "properties/propertytranslate.h"

CListTypeLine::CListTypeLine(eCoreTypeShowPen pen, CZqLineProp* owner, const char* name)
    : QComboBox(owner)
    , m_owner(owner)
{
    init(name);
    setItem(pen);
}

CListTypeLine::CListTypeLine(CZqLineProp* owner, const char* name)
    : QComboBox(owner)
    , m_owner(owner)
{
    init(name);
    setCurrentIndex(0);
}

void CListTypeLine::init(const char* name)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setEditable(false);
    createList();
    // activated comes only with a choice by the user, so setItem can change the selection without
    // calling the owner.
    connect(this, &QComboBox::activated, this, &CListTypeLine::changeActivate);
}

void CListTypeLine::createList()
{
    // The order must match m_codes, since only the position links a text to its code. Entries are
    // appended, so a second call would double the list.
    static const char* const keys[5] = { "C0098", "LS0061", "LS0064", "LS0163", "LS0063" };
    for (const char* key : keys)
        addItem(Properties::Translate(key));
}

eCoreTypeShowPen CListTypeLine::getItem() const
{
    const int i = currentIndex();
    // Position 2 gives code 3; with nothing selected the first code is returned.
    return eCoreTypeShowPen(i >= 0 && i < 5 ? m_codes[i] : m_codes[0]);
}

void CListTypeLine::setItem(eCoreTypeShowPen pen)
{
    for (int i = 0; i < 5; ++i) {
        if (m_codes[i] == int(pen)) {
            setCurrentIndex(i);
            return;
        }
    }
    // A pen that is not among the codes shows as the first entry.
    setCurrentIndex(0);
}

void CListTypeLine::changeActivate(int)
{
    if (m_owner)
        m_owner->changeSelectedListItems(1);
}
