/*
 * Declares the Ichimoku indicator, whose five line pointers and three periods are the state shared
 * by loading, copying, the property form and the calculation.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Ichimoku: conversion and base lines, the two leading spans drawn ahead and the lagging span
// drawn behind; the chart shades the area between the spans.
class CIchimokuIndicator : public CBaseIndicator
{
public:
    CIchimokuIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    void ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update) override;
    int GetPeriod1() const { return m_period1; }
    int GetPeriod2() const { return m_period2; }
    int GetPeriod3() const { return m_period3; }
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }
    // Has to agree with getListTypeShow, which fills in one record.
    int getCountTypeShow() override { return 1; }
    int getListTypeShow(coreListIndicatorLinks* list) override;

protected:
    const char* DefaultsNodeName() const override { return "ISHIMOKU"; }
    const char* DesktopNodeName() const override { return "IshimokuSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    // Uses five entries of positions, in the order of the line fields below. Returns 0 after a
    // full pass and 1 when a bar or a point could not be had.
    int recalcData(int start, std::vector<int>& positions) override;

private:
    Line* m_tenkan;
    Line* m_kijun;
    Line* m_spanA;
    Line* m_spanB;
    Line* m_chinkou;
    int m_period1;
    // Serves twice: as the window of m_kijun and as the distance by which the spans and m_chinkou
    // are shifted.
    int m_period2;
    int m_period3;
};
