#pragma once

#include <QString>

#include <set>
#include <vector>

class CRGraphWidget;
class CXMLWorkData;

// What a chart window keeps in the user's desk: the "Graphic" state node and the per-level
// desk node, written and read back.
class ChartDesk
{
public:
    explicit ChartDesk(CRGraphWidget& widget)
        : m_widget(widget)
    {
    }

    // The child "Graphic" of the node: general settings, areas with their layers and lines.
    void Serialize(CXMLWorkData& node, bool reading);
    // The desk node: general settings and the "Level<n>" node of the current user level.
    void SaveDesktop(CXMLWorkData& node);
    // Settings and the level's time frame onto a chart whose objects exist.
    void LoadDesktop(CXMLWorkData& node);
    // As LoadDesktop, restoring only the level's line studies that the chart does not hold.
    void LoadLevel(CXMLWorkData& node);

    // The ids, each in decimal and followed by one blank, ascending and unique.
    static QString IdListText(const std::vector<int>& ids);
    // Blank-separated decimal ids; empty and unreadable parts are skipped.
    static std::set<int> ParseIdList(const QString& text);
    // Every line's id, then every hosted drawing tool's.
    std::vector<int> ObjectIds() const;

private:
    static constexpr int kNoLevelNode = -2;

    // The current level's restore list; its "TimeFrame", or kNoLevelNode.
    int ReadLevelList(CXMLWorkData& node);
    void LoadDesktopImp(CXMLWorkData& node, int timeFrame);
    void Save(CXMLWorkData& graphic);
    void Load(CXMLWorkData& graphic);
    void WriteGeneral(CXMLWorkData& node);
    void ReadGeneral(CXMLWorkData& node);
    // The areas stacked in the window, each at its height share.
    void LayOutAreas();

    CRGraphWidget& m_widget;
};
