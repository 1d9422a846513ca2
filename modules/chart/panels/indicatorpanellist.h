#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class CRGraphArea;
class CRPrimitive;
class IndicatorPanelView;

// The caption panels of the indicator groups drawn in one area, in the order of their indices,
// each mapped to the first line of its group.
class IndicatorPanelList : public QObject
{
    Q_OBJECT
public:
    explicit IndicatorPanelList(CRGraphArea* area);
    ~IndicatorPanelList() override;

    void AddIndicatorPanel(CRPrimitive* primitive);
    void RemoveIndicatorPanel(const CRPrimitive* primitive);
    // The panel of a line of the given item goes as if its delete button had been pressed.
    void DeleteIndicator(const void* item);
    void UpdateIndicatorPanelsVisiblity();
    // Places the panels down the right edge of the area; those that would pass its bottom hide.
    void OnResize();
    // Deletes every panel at once, for an area that goes.
    void Clear();

    int GetCount() const { return int(m_panels.size()); }
    IndicatorPanelView* GetPanel(int i) const;
    CRPrimitive* GetPrimitive(int i) const;
    IndicatorPanelView* FindPanel(const CRPrimitive* primitive) const;

public slots:
    void OnDeleteButtonClicked(QObject* panel);
    void OnPropertiesButtonClicked(QObject* panel);

private:
    struct Entry
    {
        QPointer<IndicatorPanelView> panel;
        CRPrimitive* primitive;
    };
    bool PanelsShown() const;
    int Find(const QObject* panel) const;

    CRGraphArea* m_area;
    std::vector<Entry> m_panels;
};
