#pragma once

#include "modules/shell/infopages/tabpage.h"

class QTimer;

namespace Gui {

// The Analytics page: tiles leading to the broker's analytical services, in two columns.
class AnalyticsTabPage : public TabPage
{
    Q_OBJECT
public:
    explicit AnalyticsTabPage(QWidget* parent);

    void SetIsDealingBusy(bool busy);
    // Restores the arrow when no busy report followed a service request in time.
    QTimer* WaitTimer() const { return m_waitTimer; }

private slots:
    void OnAutochartistClicked();
    void OnTradingCentralClicked();
    void OnMoodIndicatorClicked();
    void OnWorldMarketClicked();
    void OnEconomicNewsCalendarClicked();
    void OnMarketPulseClicked();

private:
    void ShowAnalyticsLink(int linkId);

    QTimer* m_waitTimer;
};

} // namespace Gui
