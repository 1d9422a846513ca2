#pragma once

#include <memory>
#include <vector>

class CRGraphWidget;
class CRLineStudy;

namespace levels {
class LevelsManager;
}

// What a chart window offers at one user level. The chart makes one for the current level;
// starting a level removes what it does not support.
class CGraphLevelProperties
{
public:
    CGraphLevelProperties(const levels::LevelsManager* manager, CRGraphWidget* widget);
    virtual ~CGraphLevelProperties() = default;
    CGraphLevelProperties(const CGraphLevelProperties&) = delete;
    CGraphLevelProperties& operator=(const CGraphLevelProperties&) = delete;

    // The policy of the manager's current level; empty outside 1 to 5.
    static std::shared_ptr<CGraphLevelProperties> Create(
        const levels::LevelsManager* manager, CRGraphWidget* widget);

    virtual void StartLevel(int level);
    virtual void FinishLevel(int level);

    // Flag n is the level property (0, n); the eleventh reads (0, 9) again.
    bool GetFlag(int index) const { return index >= 0 && index < kFlags ? m_flags[index] : false; }

    // What a lower level would remove from the chart; nothing is changed.
    static int GetUnsupportedIndCount(int level, CRGraphWidget* widget);
    static int GetUnsupportedLsCount(int level, CRGraphWidget* widget);
    static int GetHorizontalLinesCount(CRGraphWidget* widget);

protected:
    CRGraphWidget* Widget() const { return m_widget; }
    int CurrentLevel() const;
    // Steps the levels share.
    void SwitchNewsOff();
    void RemoveIndicators(bool keepNews);
    void ShowTimeframeBar(bool show);
    void CheckTimeframeButton();
    void ApplyTickRule();
    void UpdateLayers();
    void DeleteLineStudies(bool keepHorizontal);
    bool ShowKeptIndicators();
    bool ReloadUnplacedSeries();

private:
    static constexpr int kFlags = 11;
    enum class Studies { All, Horizontal, NotHorizontal };
    static std::vector<CRLineStudy*> LineStudies(CRGraphWidget* widget, Studies which);

    bool m_flags[kFlags];
    CRGraphWidget* m_widget;
    const levels::LevelsManager* m_manager;
};
