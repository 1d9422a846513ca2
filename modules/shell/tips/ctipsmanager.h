#pragma once

#include "framework/tips/basetipsmanager.h"
#include "framework/tips/tipfactory.h"

#include <QRect>

#include <memory>
#include <vector>

struct ZQEvent;

namespace MainGui {

// The main window's onboarding tips: per level, the controls of the tool bars, the status bar,
// the corner button and the tables area they point at.
class CTipsManager : public MsgGui::BaseTipsManager
{
    Q_OBJECT
public:
    using Factory = std::shared_ptr<MsgGui::TipFactory>;
    using DescList = std::vector<MsgGui::MessageDesc>;

    CTipsManager(CModule* module, std::shared_ptr<Msg::TipsWindowClient> client);

    // Also turns the status bar's tips switch on, whatever the level gives.
    DescList GetWindowDescList(int level) const override;

    // Each appends at most one tip, none when its control is missing.
    void AppendToolBarTips(int element, int tip, const Factory& factory, DescList& list) const;
    void AppendStatusBarTips(int element, int tip, const Factory& factory, DescList& list) const;
    void AppendMainTabBarTips(int element, int tip, const Factory& factory, DescList& list) const;
    void AppendTabBarTips(int element, int tip, const Factory& factory, DescList& list) const;
    void AppendTableControllerTips(int element, int tip, const Factory& factory, DescList& list) const;
    void AppendTableControllerTips(int tip, const Factory& factory, DescList& list) const;
    // A tip at a part of a widget (a tab of a tab bar) points at that part's centre.
    void CorrectMessageForRegion(MsgGui::MessageDesc& desc, const QRect& region) const;

public slots:
    void OnHideTipsWindow(const ZQEvent* event);
};

} // namespace MainGui
