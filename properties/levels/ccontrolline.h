#pragma once

#include <cstdint>

class CXMLWorkData;

// The horizontal levels of a chart pane, drawn in one colour.
class CControlLine
{
public:
    CControlLine();
    CControlLine(const CControlLine& other);
    CControlLine& operator=(const CControlLine& other);
    ~CControlLine();

    double* addValue(double v);
    void changeValue(int index, double v);
    double operator[](int index) const;
    bool valueExist(double v) const;
    bool compareLine(const CControlLine& other) const;
    void inicPosition() { count = 0; }
    int shiftMemo(int n);
    int copyArrValue(const double* src, int n);
    void freeMemo();

    int writeData(CXMLWorkData* node) const;
    int readData(CXMLWorkData* node);

    double* values = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
    int32_t state = -1;    // becomes 1 with the first level added
    uint32_t colour = 255; // RGB, blue; no alpha byte
};
