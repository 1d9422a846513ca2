/*
 * Identifies a splitter by its parent's child count and its own index: the second of three
 * children matches Count 3 and Index 1.
 */
#include "modules/shell/mainwindow/widgets/mainwindowsplitterfinder.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/mainwindow/widgets/mainwindowsplitter.h"

namespace Private {

MainWindowSplitterFinder::MainWindowSplitterFinder(const Gui::MainWindowSplitter* splitter)
{
    // A splitter with no MainWindowSplitter as parent keeps the defaults, 1 and 0.
    if (auto* parent = qobject_cast<const Gui::MainWindowSplitter*>(splitter->parentWidget())) {
        m_count = parent->count();
        m_index = parent->indexOf(const_cast<Gui::MainWindowSplitter*>(splitter));
    }
}

bool MainWindowSplitterFinder::operator()(CXMLWorkData& node) const
{
    return node.readInteger("Count", -1) == m_count && node.readInteger("Index", -1) == m_index;
}

} // namespace Private
