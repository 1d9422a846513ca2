#pragma once

#include <vector>

class CXMLWorkData;

namespace Indicators {

// The horizontal levels an indicator asks the chart to draw across one output's pane.
class CControlLine
{
public:
    CControlLine();

    void addValue(double value);
    // 0 for an index outside the levels.
    double operator[](int index) const;
    void changeValue(int index, double value);
    bool valueExist(double value) const;
    void initData();
    bool compareLine(const CControlLine& other) const;
    int size() const { return int(m_values.size()); }

    int getNumberOut() const { return m_numberOut; }
    void setNumberOut(int number) { m_numberOut = number; }
    unsigned getColor() const { return m_color; }
    void setColor(unsigned color) { m_color = color; }

    // Node "HorizLine" under the parent; 1 without a parent or node, else 0.
    int writeData(CXMLWorkData* parent) const;
    int readData(CXMLWorkData* parent);

private:
    std::vector<double> m_values;
    int m_numberOut;
    unsigned m_color;
};

} // namespace Indicators
