/*
 * Passes the index of a chosen row to a stored function; with an empty function it does nothing.
 */
#include "modules/newsviewer/model/sendeventselectionaction.h"

namespace FinanceViewer {

SendEventSelectionAction::SendEventSelectionAction(std::function<void(int)> function)
    : m_function(std::move(function))
{
}

void SendEventSelectionAction::DoAction(int index) const
{
    if (m_function)
        m_function(index);
}

} // namespace FinanceViewer
