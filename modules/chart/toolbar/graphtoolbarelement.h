#pragma once

#include <QRect>

class QObject;

namespace MainGui {

// One element of a tool bar for the highlighting and tips managers: a control, or an entry of
// it (its row) with the entry's screen area.
class GraphToolBarElement
{
public:
    GraphToolBarElement() = default;
    explicit GraphToolBarElement(QObject* element)
        : m_element(element)
    {
    }
    GraphToolBarElement(QObject* element, int index, const QRect& region)
        : m_element(element)
        , m_index(index)
        , m_region(region)
    {
    }

    void SetElement(QObject* element)
    {
        m_element = element;
        m_index = -1;
        m_region = QRect();
    }
    void SetIndex(int index) { m_index = index; }
    QObject* GetElement() const { return m_element; }
    int GetIndex() const { return m_index; }
    QRect GetRegion() const { return m_region; }
    bool IsSubelement() const { return m_index != -1; }

private:
    QObject* m_element = nullptr;
    int m_index = -1;
    QRect m_region;
};

} // namespace MainGui
