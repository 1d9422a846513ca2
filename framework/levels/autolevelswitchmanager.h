#pragma once

namespace common {

// The features each level introduces, as the dealing desk records their first uses.
enum AutoLevelSwitchEventEnum {
    AutoLevelSwitchShowNewsFirst = 0, // news on a chart: plus the instrument index, up to 10
    AutoLevelSwitchDrawHorizontalLine = 11,
    AutoLevelSwitchDrawCandle = 12,
    AutoLevelSwitchDrawAnyLine = 13,
    AutoLevelSwitchShowIndicatorFirst = 14, // plus the indicator number, up to 21
    AutoLevelSwitchAddComponent = 22,
};

// Reports to the dealing desk each use of a feature at the level that introduces it.
class AutoLevelSwitchManager
{
public:
    void SetInstrumentIndex(int index) { m_instrumentIndex = index; }
    int GetInstrumentIndex() const { return m_instrumentIndex; }
    // The current level of the module's levels manager; 0 without one.
    int GetLevel() const;
    void SendMessage(AutoLevelSwitchEventEnum event) const;

    void OnShowNewsOnGraphics() const;
    void OnDrawHorizontalLine() const;
    void OnDrawCandleGraphics() const;
    void OnDrawAnyLine() const;
    void OnShowIndicator(int indicator) const;
    void OnAddComponent() const;

private:
    void ReportAt(int level, int event) const;

    // Looked up on the first report and kept.
    mutable void* m_dealingInterface = nullptr;
    int m_instrumentIndex = 0;
};

} // namespace common
