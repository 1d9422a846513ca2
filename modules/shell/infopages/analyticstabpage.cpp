/*
 * Fills a page with two columns of tiles and connects each tile to a slot of its own. The left
 * column's slots send a service number to the dealing module and show a wait cursor, while the
 * right column's slots open a link taken from the shell context. The wait ends in one of two ways:
 * SetIsDealingBusy(false) restores the arrow, or the timer does so if no busy report stopped it
 * first.
 */
#include "modules/shell/infopages/analyticstabpage.h"

#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/widgets/layoutfunctions.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/infopages/analyticsgroup.h"

#include <QTimer>

namespace Gui {

namespace {

constexpr int kWaitMs = 5000;

// A free function because the constructor needs the page title for its base class, before the page
// itself exists. With no module the key is returned as the text, so "ma1001" would appear on the
// page.
QString AnalyticsText(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

struct Tile
{
    // The text fields hold translation keys, not texts; a null toolTip means no tool tip.
    const char* picture;
    const char* title;
    const char* description;
    const char* button;
    const char* toolTip;
    QPoint offset;
    // Each tile carries its handler as a member pointer, so the loop that builds the tiles needs
    // no case per tile.
    void (AnalyticsTabPage::*slot)();
};

} // namespace

AnalyticsTabPage::AnalyticsTabPage(QWidget* parent)
    : TabPage(AnalyticsText("ma1001"), QStringLiteral(":/BackgroundAnalyticsTabPage.png"), parent)
    , m_waitTimer(new QTimer(this))
{
    m_waitTimer->setSingleShot(true);
    m_waitTimer->setInterval(kWaitMs);
    connect(m_waitTimer, &QTimer::timeout, this, [this] { setCursor(Qt::ArrowCursor); });

    const bool russian = CCoreModuleWrapper().GetCurrentLanguage() == QLatin1String("Russian");
    // The language dependent tile must stay first: for other languages the column is filled from
    // left + 1 with a count of 2, which skips exactly this entry.
    const Tile left[] = {
        { ":/AutochartistImage.png", "ma1002", "ma1010", "ma1008", "ma1016", QPoint(20, 11),
            &AnalyticsTabPage::OnAutochartistClicked },
        { ":/TradingCentralImage.png", "ma1003", "ma1011", "ma1008", "ma1017", QPoint(20, 11),
            &AnalyticsTabPage::OnTradingCentralClicked },
        { ":/MoodIndicatorImage.png", "ma1004", "ma1012", "ma1008", "ma1018", QPoint(19, 12),
            &AnalyticsTabPage::OnMoodIndicatorClicked },
    };
    const Tile right[] = {
        { ":/WorldMarketImage.png", "ma1005", "ma1013", "ma1009", nullptr, QPoint(18, 1),
            &AnalyticsTabPage::OnWorldMarketClicked },
        { ":/EconomicNewsCalendarImage.png", "ma1006", "ma1014", "ma1019", nullptr, QPoint(23, 9),
            &AnalyticsTabPage::OnEconomicNewsCalendarClicked },
        { ":/MarketPulseImage.png", "ma1007", "ma1015", "ma1020", nullptr, QPoint(21, 1),
            &AnalyticsTabPage::OnMarketPulseClicked },
    };
    auto fill = [this](QBoxLayout* column, const Tile* tiles, int count, const char* name) {
        for (int i = 0; i < count; ++i) {
            const Tile& tile = tiles[i];
            auto* group = new AnalyticsGroup(QPixmap(QString::fromLatin1(tile.picture)),
                AnalyticsText(tile.title), AnalyticsText(tile.description), AnalyticsText(tile.button),
                tile.toolTip ? AnalyticsText(tile.toolTip) : QString(), tile.offset, this);
            // The number is the column's item count before the tile is added, so it gives the
            // position on the page and not in the table. The second entry of the left table is
            // leftTile1 in Russian and leftTile0 otherwise.
            group->setObjectName(QStringLiteral("%1Tile%2").arg(QLatin1String(name)).arg(column->count()));
            connect(group, &AnalyticsGroup::ClickedButtonAnalyticsGroup, this, tile.slot);
            column->addWidget(group);
        }
    };
    QBoxLayout* leftColumn
        = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignLeft | Qt::AlignTop, QMargins(), 19, 0);
    QBoxLayout* rightColumn
        = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignLeft | Qt::AlignTop, QMargins(), 19, 0);
    // The chart pattern tile is offered in Russian only.
    fill(leftColumn, russian ? left : left + 1, russian ? 3 : 2, "left");
    fill(rightColumn, right, 3, "right");
    QBoxLayout* row
        = CreateLayout(QBoxLayout::LeftToRight, Qt::AlignLeft | Qt::AlignTop, QMargins(16, 14, 0, 0), 20, 0);
    row->addLayout(leftColumn);
    row->addLayout(rightColumn);
    AddLayoutToBodyLayout(row);
    setObjectName(QStringLiteral("analyticsTabButton"));
}

void AnalyticsTabPage::SetIsDealingBusy(bool busy)
{
    // A busy report proves that the request arrived, so the timer is stopped and the wait cursor
    // stays until the desk is free again. On false the timer may still run; its timeout merely
    // sets the arrow once more.
    if (busy)
        m_waitTimer->stop();
    else
        setCursor(Qt::ArrowCursor);
    // The tiles are found as children of the page, so a tile given another parent outside it would
    // miss the change.
    for (AnalyticsGroup* group : findChildren<AnalyticsGroup*>())
        group->SetIsDealingBusy(busy);
}

void AnalyticsTabPage::OnAutochartistClicked()
{
    // The number belongs to the dealing module and is not the tile's position: the three left
    // tiles send 1, 0 and 2.
    ShowAnalyticsLink(1);
}

void AnalyticsTabPage::OnTradingCentralClicked()
{
    ShowAnalyticsLink(0);
}

void AnalyticsTabPage::OnMoodIndicatorClicked()
{
    ShowAnalyticsLink(2);
}

void AnalyticsTabPage::OnWorldMarketClicked()
{
    // Without a shell context the click does nothing.
    if (ShellContext* shell = ShellContext::Instance())
        OpenLink(shell->GetMarketReviewLink());
}

void AnalyticsTabPage::OnEconomicNewsCalendarClicked()
{
    if (ShellContext* shell = ShellContext::Instance())
        OpenLink(shell->GetEconomicCalendarLink());
}

void AnalyticsTabPage::OnMarketPulseClicked()
{
    if (ShellContext* shell = ShellContext::Instance())
        OpenLink(shell->GetMarketPulseLink());
}

void AnalyticsTabPage::ShowAnalyticsLink(int linkId)
{
    ShellContext* shell = ShellContext::Instance();
    void* dealing = shell ? shell->GetAccounts().GetDealingHandle() : nullptr;
    ZQ_SEND_MESSAGE send = shell ? shell->GetSendFunction() : nullptr;
    // Both the handle and the send function are needed. The failure is logged only when there is a
    // shell to log to, and the return comes before the cursor changes, so a request that was not
    // sent shows no wait.
    if (!dealing || !send) {
        if (shell)
            shell->ShowLogInfo(LogTypeError, LogLevel4,
                QStringLiteral("Analytics: no dealing module for the service link %1").arg(linkId));
        return;
    }
    send(dealing, ZQDEALING_SHOW_EXTERNAL_LINK, ZQ_WPARAM(linkId), 0);
    setCursor(Qt::WaitCursor);
    // Starting a running timer begins the full interval anew: requests at 0 and 3 seconds bring
    // the arrow back at 8 seconds.
    m_waitTimer->start();
}

} // namespace Gui
