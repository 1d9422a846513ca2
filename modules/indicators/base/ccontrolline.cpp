/*
 * Keeps a list of levels with one colour and one output number, and stores the levels and colour
 * as XML. The output number is neither written nor read, so it keeps its value across a load.
 */
#include "modules/indicators/base/ccontrolline.h"

#include "framework/xml/cxmlworkdata.h"

#include <QColor>

#include <algorithm>
#include <memory>

namespace Indicators {

CControlLine::CControlLine()
    : m_numberOut(1)
    , m_color(255)
{
}

void CControlLine::addValue(double value)
{
    m_values.push_back(value);
}

double CControlLine::operator[](int index) const
{
    return index >= 0 && index < size() ? m_values[size_t(index)] : 0;
}

void CControlLine::changeValue(int index, double value)
{
    if (index >= 0 && index < size())
        m_values[size_t(index)] = value;
}

bool CControlLine::valueExist(double value) const
{
    // Exact comparison, with no tolerance: 0.1 + 0.2 is not found as 0.3.
    return std::find(m_values.begin(), m_values.end(), value) != m_values.end();
}

void CControlLine::initData()
{
    m_values.clear();
}

// Two lines without levels are equal whatever their colour or output number. Otherwise both must
// match, and the order of levels does not count: 1, 2 equals 2, 1.
bool CControlLine::compareLine(const CControlLine& other) const
{
    if (m_values.empty() && other.m_values.empty())
        return true;
    if (m_color != other.m_color || m_numberOut != other.m_numberOut || size() != other.size())
        return false;
    for (double v : other.m_values) {
        if (!valueExist(v))
            return false;
    }
    return true;
}

int CControlLine::writeData(CXMLWorkData* parent) const
{
    if (!parent)
        return 1;
    std::unique_ptr<CXMLWorkData> node(parent->createNode("HorizLine", 0));
    if (!node)
        return 1;
    node->writeInteger("Count", size());
    for (int i = 0; i < size(); ++i)
        node->writeDouble(
            QStringLiteral("Hline%1").arg(i + 1).toLatin1().constData(), m_values[size_t(i)], 8);
    node->writeColor("Color", QColor::fromRgb(m_color & 0xFFFFFFu));
    node->writeParameters();
    return 0;
}

int CControlLine::readData(CXMLWorkData* parent)
{
    if (!parent)
        return 1;
    std::unique_ptr<CXMLWorkData> node(parent->createNode("HorizLine", 0));
    if (!node)
        return 1;
    // Cleared only once the node is there, so a read that returns 1 leaves the old levels in
    // place.
    initData();
    const int count = node->readInteger("Count", 0);
    // Names count from 1, as writeData gives them: Hline1 becomes index 0. A count of 0 or less
    // adds nothing.
    for (int i = 1; i <= count && i <= 100000; ++i)
        addValue(node->readDouble(QStringLiteral("Hline%1").arg(i).toLatin1().constData(), 0));
    m_color = node->readColor("Color", QColor(Qt::blue)).rgba();
    return 0;
}

} // namespace Indicators
