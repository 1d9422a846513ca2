#pragma once

#include "framework/tips/basetipsmanager.h"
#include "framework/tips/tipfactory.h"

class ChartContext;
class CRGraphWidget;

namespace Graph {

// The chart's onboarding tips: at levels 2 and 4 one tip at the active chart's timeframe bar.
class CTipsManager : public MsgGui::BaseTipsManager
{
    Q_OBJECT
public:
    CTipsManager(ChartContext& context, std::shared_ptr<Msg::TipsWindowClient> client);

    std::vector<MsgGui::MessageDesc> GetWindowDescList(int level) const override;
    void AppendTimeframeTips(int tip, const std::shared_ptr<MsgGui::TipFactory>& factory,
        std::vector<MsgGui::MessageDesc>& tips) const;
    // The first chart window with its active flag set, or null.
    CRGraphWidget* GetActiveWidget() const;

private:
    ChartContext& m_context;
};

} // namespace Graph
