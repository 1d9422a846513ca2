#pragma once

struct idsShowWindowParams;

namespace Gui {

// What the account side panel asks of its dealing window: one of its service windows.
class InformationActions
{
public:
    virtual ~InformationActions() = default;
    virtual void ShowWindowForm(const idsShowWindowParams& params) = 0;
};

} // namespace Gui
