#pragma once

#include "gui/combo/contextmenu.h"
#include "modules/chart/menu/accvalstruct.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class CRGraphArea;
class CRGraphWidget;

namespace GraphGui {

// The menu a right click on a chart opens, built anew each time: deal entries per account and
// instrument, then the chart's own entries. Each entry has an id from 0 since the last Clear().
class GraphWidgetContextMenu : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit GraphWidgetContextMenu(CRGraphWidget* chart);
    ~GraphWidgetContextMenu() override;
    GraphWidgetContextMenu(const GraphWidgetContextMenu&) = delete;
    GraphWidgetContextMenu& operator=(const GraphWidgetContextMenu&) = delete;

    void Init();
    void AddMenuItem(const QString& iconPath, const QString& text, const Handler& handler, bool enabled);
    void AddItem(const QString& iconPath, const QString& text, void (CRGraphWidget::*member)(), bool enabled);
    void AddItem(const QString& iconPath, const QString& text, CRGraphArea* area,
        void (CRGraphArea::*member)(), bool enabled);
    void AddSeparator();
    // The entry joins the list whether or not it is shown; shown only while dealing is authorised,
    // disabled while the link is busy and, for a deal or a close, while the price is not live.
    void AddTradeMenuItem(std::vector<AccValStruct>& entries, const AccValStruct& entry, bool show,
        const QString& iconPath, const QString& text);
    void AddTradeMenuItems(bool positionExists, std::vector<AccValStruct>& entries);
    void AddGraphMenuItems();
    void AddTestMenuItems(const QPoint& point);
    void ShowPopup(const QPoint& globalPoint);
    void Clear();

    Gui::ContextMenu* GetMenu() const { return m_menu; }
    int GetLastId() const { return m_lastId; }
    int GetItemCount() const { return int(m_handlers.size()); }
    // The deal entry list index behind a trade entry's key; -1 when the key is unknown.
    int GetTradeIndex(int key) const;

private slots:
    void OnItemSelected(int id);

private:
    void OnTradeItemSelected();

    // Owned; a child of the chart as well, so the pointer follows it.
    QPointer<Gui::ContextMenu> m_menu;
    CRGraphWidget* m_chart;
    std::map<int, Handler> m_handlers;
    std::map<int, int> m_tradeEntries;
    int m_lastId = -1;
};

} // namespace GraphGui
