#pragma once

#include <vector>

class CRGraphWidget;

// What the charts show that a lower user level would take away.
struct ChangeLevelValidateParameters
{
    bool newsShown = false;
    bool otherIndicatorsShown = false;
    bool unsupportedDrawings = false;
    bool horizontalLines = false;
};

// The chart module's answer when the main window asks whether the user level may change.
class CLevelCheck
{
public:
    // The four findings, each over all windows.
    static ChangeLevelValidateParameters Collect(const std::vector<CRGraphWidget*>& widgets, int requested);
    static bool IsPossibleToChangeLevel(
        int current, int requested, const ChangeLevelValidateParameters& found);
};
