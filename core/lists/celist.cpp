#include "core/lists/celist.h"

CEList::~CEList()
{
    freeData();
}

void CEList::addOne(baseItemElementForList* element, bool owns)
{
    if (!element)
        return;
    auto* node = new BaseList;
    node->element = element;
    node->owns = owns;
    node->previous = m_tail;
    if (m_tail)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    ++m_count;
    changed();
}

baseItemElementForList* CEList::getItemOne(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    BaseList* node = m_head;
    for (int i = 0; node && i < index; ++i)
        node = node->next;
    return node ? node->element : nullptr;
}

BaseList* CEList::getWin(const baseItemElementForList* element) const
{
    for (BaseList* node = m_head; node; node = node->next) {
        if (node->element == element)
            return node;
    }
    return nullptr;
}

void CEList::unlink(BaseList* node)
{
    if (node == m_head)
        m_head = node->next;
    if (node == m_tail)
        m_tail = node->previous;
    if (node->previous)
        node->previous->next = node->next;
    if (node->next)
        node->next->previous = node->previous;
    node->next = nullptr;
    node->previous = nullptr;
    --m_count;
    changed();
}

void CEList::delFromList(BaseList* node)
{
    if (!node)
        return;
    unlink(node);
    if (node->owns)
        delete node->element;
    delete node;
}

void CEList::delFromListSafe(BaseList* node)
{
    if (!node)
        return;
    unlink(node);
}

void CEList::deleteItems(const baseItemElementForList* element)
{
    delFromList(getWin(element));
}

void CEList::freeData()
{
    BaseList* node = m_head;
    if (node)
        changed();
    m_head = nullptr;
    m_tail = nullptr;
    m_count = 0;
    while (node) {
        BaseList* next = node->next;
        if (node->owns)
            delete node->element;
        delete node;
        node = next;
    }
}
