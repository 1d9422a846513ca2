/*
 * Builds the chart's context menu and runs the chosen entry. AddMenuItem stores a handler under
 * the id it gives the menu; the menu's signal brings that id to OnItemSelected, which looks the
 * handler up and calls it. Trade entries share one handler, which uses the remembered id to find
 * the deal's place in the caller's list. Clear empties the menu and both tables together, so ids
 * start from 0 again.
 */
#include "modules/chart/menu/graphwidgetcontextmenu.h"

#include "gui/combo/contextmenu.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <algorithm>

namespace GraphGui {

namespace {
constexpr int kMinimumWidth = 100;
}

GraphWidgetContextMenu::GraphWidgetContextMenu(CRGraphWidget* chart)
    : QObject(chart)
    , m_chart(chart)
{
    Init();
}

GraphWidgetContextMenu::~GraphWidgetContextMenu()
{
    // The menu is created with the chart, not with this object, so it is deleted here.
    delete m_menu.data();
}

void GraphWidgetContextMenu::Init()
{
    m_menu = new Gui::ContextMenu(m_chart);
    m_menu->SetMinimumWidth(kMinimumWidth);
    connect(m_menu.data(), &Gui::ContextMenu::ItemSelected, this, &GraphWidgetContextMenu::OnItemSelected);
}

void GraphWidgetContextMenu::AddMenuItem(
    const QString& iconPath, const QString& text, const Handler& handler, bool enabled)
{
    // Handlers are removed only all together, so the size is the next free id.
    const int id = int(m_handlers.size());
    m_handlers[id] = handler;
    if (m_menu)
        m_menu->AddMenuItem(iconPath, text, id, enabled);
}

void GraphWidgetContextMenu::AddItem(
    const QString& iconPath, const QString& text, void (CRGraphWidget::*member)(), bool enabled)
{
    // The chart and the method are copied into the handler, which then needs nothing from this
    // object.
    CRGraphWidget* chart = m_chart;
    AddMenuItem(
        iconPath, text, [chart, member] { (chart->*member)(); }, enabled);
}

void GraphWidgetContextMenu::AddItem(const QString& iconPath, const QString& text, CRGraphArea* area,
    void (CRGraphArea::*member)(), bool enabled)
{
    // The handler holds a plain pointer, so the area must live as long as the entry can be chosen.
    AddMenuItem(
        iconPath, text, [area, member] { (area->*member)(); }, enabled);
}

void GraphWidgetContextMenu::AddSeparator()
{
    if (m_menu)
        m_menu->AddSeparator();
}

void GraphWidgetContextMenu::AddTradeMenuItem(std::vector<AccValStruct>& entries, const AccValStruct& entry,
    bool show, const QString& iconPath, const QString& text)
{
    // Stored even when not shown, so that each kind keeps a fixed place in the list.
    entries.push_back(entry);
    if (!show)
        return;
    ChartContext* module = m_chart->Context();
    if (!module->IsTradeDataAvailable())
        return;
    const CTradeModule* trade = module->GetTradeModule();
    // A deal or a close is done at the price: not offered while the instrument's quotes have stopped.
    const bool atPrice = entry.type == AccValStruct::Deal || entry.type == AccValStruct::Close;
    const bool live = !atPrice || !trade || trade->IsPriceLive(entry.instrument.toLocal8Bit().constData());
    AddMenuItem(
        iconPath, text, [this] { OnTradeItemSelected(); }, live && !(trade && trade->IsDealingBusy()));
    // Counted apart from the handler ids but looked up by the id of the chosen item: the two agree
    // only while trade entries are added before any other item.
    const int key = int(m_tradeEntries.size());
    m_tradeEntries[key] = int(entries.size()) - 1;
}

void GraphWidgetContextMenu::AddTradeMenuItems(bool positionExists, std::vector<AccValStruct>& entries)
{
    entries.clear();
    ChartContext* module = m_chart->Context();
    const CTradeModule* trade = module->GetTradeModule();
    // At least one round, so that a chart without accounts still gets entries, with an empty
    // account.
    const int accounts = std::max(1, trade ? int(trade->Accounts().size()) : 0);
    const QStringList instruments = m_chart->GetInstrumentsNames();
    const bool simpleDeal = module->IsSimpleDeal();
    const bool simpleChange = module->IsSimpleChange();
    for (int a = 0; a < accounts; ++a) {
        AccValStruct entry;
        if (trade && !trade->Accounts().empty())
            entry.account = QString::fromLocal8Bit(trade->GetAccName(a));
        // Four records per instrument, in the order below: with two instruments, Close for the
        // second account's first instrument is at (1 * 2 + 0) * 4 + 2 = 10. Without a position
        // only Deal can show.
        for (const QString& instrument : instruments) {
            entry.instrument = instrument;
            entry.type = AccValStruct::Deal;
            AddTradeMenuItem(
                entries, entry, !(positionExists && simpleDeal), QString(), module->tr("Tr0038Deal"));
            entry.type = AccValStruct::Change;
            AddTradeMenuItem(entries, entry, positionExists && !simpleChange, QString(), module->tr("G0229"));
            entry.type = AccValStruct::Close;
            AddTradeMenuItem(entries, entry, positionExists, QString(), module->tr("G0039Close"));
            entry.type = AccValStruct::Order;
            AddTradeMenuItem(entries, entry, positionExists, QString(), module->tr("Tr0178"));
        }
    }
}

void GraphWidgetContextMenu::AddGraphMenuItems()
{
    ChartContext* module = m_chart->Context();
    if (m_chart->GetPrimitiveCount() > 0) {
        AddSeparator();
        AddItem(QString(), module->tr("C0046ZoomIN"), &CRGraphWidget::OnBnClickedZoomIn, true);
        AddItem(QString(), module->tr("C0047ZoomOut"), &CRGraphWidget::OnBnClickedZoomOut, true);
    }
    AddSeparator();
    AddItem(QString(), module->tr("C0010CopyToClip"), &CRGraphWidget::OnBnClickedClipboard, true);
    AddItem(QString(), module->tr("G0151"), &CRGraphWidget::OnSaveImgToFile, true);
}

// The system tester adds no entries of its own.
void GraphWidgetContextMenu::AddTestMenuItems(const QPoint&) { }

void GraphWidgetContextMenu::ShowPopup(const QPoint& globalPoint)
{
    if (m_menu)
        m_menu->ShowPopup(globalPoint);
}

void GraphWidgetContextMenu::Clear()
{
    if (m_menu)
        m_menu->Clear();
    m_handlers.clear();
    m_tradeEntries.clear();
    m_lastId = -1;
}

int GraphWidgetContextMenu::GetTradeIndex(int key) const
{
    // The -1 tells OnTradeItemSelected that there is nothing to pass on.
    auto it = m_tradeEntries.find(key);
    return it == m_tradeEntries.end() ? -1 : it->second;
}

void GraphWidgetContextMenu::OnItemSelected(int id)
{
    auto it = m_handlers.find(id);
    if (it == m_handlers.end())
        return;
    // Set before the call, since the trade handler reads it.
    m_lastId = id;
    // A handler may clear the menu; it runs from a copy.
    const Handler handler = it->second;
    handler();
}

void GraphWidgetContextMenu::OnTradeItemSelected()
{
    const int index = GetTradeIndex(m_lastId);
    if (index >= 0)
        m_chart->activatedComponentMenu(index);
}

} // namespace GraphGui
