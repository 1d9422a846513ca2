/*
 * Saves and restores a splitter together with its children. Both directions look up the splitter's
 * own element with a finder; the children are then given that element as their node, so nested
 * splitters produce nested elements. Size and orientation go through the outer node instead.
 */
#include "modules/shell/mainwindow/widgets/mainwindowsplitter.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/desks/xmlutility.h"
#include "modules/shell/mainwindow/widgets/mainwindowsplitterfinder.h"

namespace Gui {

MainWindowSplitter::MainWindowSplitter(QWidget* parent)
    : Splitter(parent)
{
}

MainWindowSplitter::MainWindowSplitter(Qt::Orientation orientation, QWidget* parent)
    : Splitter(orientation, parent)
{
}

void MainWindowSplitter::Save(CXMLWorkData& node)
{
    const Private::MainWindowSplitterFinder finder(this);
    std::shared_ptr<CXMLWorkData> element = XmlUtility::FindNode(node, "Splitter", std::cref(finder));
    // An element from an earlier save is reused; a new one is made only when none matches.
    if (!element)
        element.reset(node.createNode("Splitter", 1));
    if (!element)
        return;
    element->writeInteger("Count", finder.Count());
    element->writeInteger("Index", finder.Index());
    element->writeParameters();
    for (int i = 0; i < count(); ++i) {
        // Children that are not serializable are skipped, in saving and loading alike.
        if (auto* child = dynamic_cast<ISerializableComponent*>(widget(i))) {
            child->Save(*element);
            element->writeParameters();
        }
    }
    SaveSize(node);
    SaveOrientation(node);
}

void MainWindowSplitter::Load(CXMLWorkData& node)
{
    const Private::MainWindowSplitterFinder finder(this);
    std::shared_ptr<CXMLWorkData> element = XmlUtility::FindNode(node, "Splitter", std::cref(finder));
    // Without a matching element nothing is applied, so size and orientation also stay as they
    // are.
    if (!element)
        return;
    LoadSize(node);
    LoadOrientation(node);
    for (int i = 0; i < count(); ++i) {
        if (auto* child = dynamic_cast<ISerializableComponent*>(widget(i)))
            child->Load(*element);
    }
}

} // namespace Gui
