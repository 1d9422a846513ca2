/*
 * Takes the action out of the caller's slot in the constructor, leaves a do-nothing one there, and
 * moves the first one back in the destructor.
 */
#include "modules/newsviewer/model/selectionactiondisabler.h"

namespace FinanceViewer {

namespace {

class DummySelectionAction : public ISelectionAction
{
public:
    void DoAction(int) const override { }
};

} // namespace

SelectionActionDisabler::SelectionActionDisabler(std::unique_ptr<ISelectionAction>& slot)
    : m_slot(slot)
    , m_previous(std::move(slot))
{
    m_slot = std::make_unique<DummySelectionAction>();
}

SelectionActionDisabler::~SelectionActionDisabler()
{
    m_slot = std::move(m_previous);
}

} // namespace FinanceViewer
