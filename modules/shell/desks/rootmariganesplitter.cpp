/*
 * Changes the top of a desk's splitter tree when a component is added, and saves and loads the
 * desk's root node. Both add methods ask the top-level window for a component handle, wrap it in a
 * new frame, place the frame and then end the adding mode. A frame to maximize is only noted by
 * SetMaximizedWidget and takes effect when ApplyMaximizedWidget runs.
 */
#include "modules/shell/desks/rootmariganesplitter.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/desks/iaddingcomponenthost.h"
#include "modules/shell/desks/mariganetoolbar.h"
#include "modules/shell/desks/mariganewidget.h"
#include "modules/shell/desks/xmlutility.h"
#include "modules/shell/hosts/simplemodulewidget.h"

namespace Marigane {

namespace {

// The result is null when the top-level window does not implement the interface; each caller
// checks for that.
IAddingComponentHost* AddingHost(QWidget* desk)
{
    return dynamic_cast<IAddingComponentHost*>(desk->window());
}

} // namespace

RootMariganeSplitter::RootMariganeSplitter(QWidget* parent)
    : MariganeSplitter(Qt::Horizontal, parent)
{
}

void RootMariganeSplitter::ApplyMaximizedWidget()
{
    if (!m_maximizedWidget)
        return;
    if (MariganeToolBar* bar = m_maximizedWidget->GetToolBar())
        bar->SetMaximizeButtonState(true);
    // Clearing the pointer makes the request one-time: a second call does nothing until a new
    // frame is set.
    m_maximizedWidget = nullptr;
}

MariganeSplitter* RootMariganeSplitter::CreateCentralMariganeSplitter(
    QWidget* first, QWidget* second, Qt::Orientation orientation)
{
    MariganeSplitter* splitter = CreateMariganeSplitter(orientation);
    addWidget(splitter);
    splitter->addWidget(first);
    splitter->addWidget(second);
    return splitter;
}

MariganeWidget* RootMariganeSplitter::CreateInnerMariganeWidget()
{
    IAddingComponentHost* host = AddingHost(this);
    void* handle = host ? host->GetInterfaceAddingComponent() : nullptr;
    if (!handle)
        return nullptr;
    return new MariganeWidget(new Gui::SimpleModuleWidget(handle), this, QString());
}

void RootMariganeSplitter::AddInnerComponent(Qt::Orientation orientation, int index, MariganeWidget* target)
{
    MariganeWidget* frame = target ? CreateInnerMariganeWidget() : nullptr;
    if (frame) {
        if (orientation == Qt::Horizontal || orientation == Qt::Vertical) {
            target->AddWidget(frame, orientation, index);
        } else if (MariganeSplitter* parent = target->ParentMariganeSplitter()) {
            // Sizes and position are read before the delete, which removes the pane. With sizes
            // 300 and 700 and the target at 1, the new frame goes in at 1 and gets the 700 back.
            const QList<int> remembered = parent->sizes();
            const int position = parent->indexOf(target);
            delete target;
            parent->insertWidget(position, frame);
            parent->setSizes(remembered);
        }
        RecalculateVisibleDescEmptyWidget(0);
    }
    // The mode ends even when no frame was made, so a failed attempt does not leave the window in
    // it.
    if (IAddingComponentHost* host = AddingHost(this))
        host->ResetAddingComponentMode();
}

void RootMariganeSplitter::AddExternalComponent(Qt::Orientation orientation, int index)
{
    // An empty desk has nothing to set the new frame beside, so no frame is created.
    MariganeWidget* frame = count() ? CreateInnerMariganeWidget() : nullptr;
    if (frame) {
        const QList<int> halves = GetSplitterHalfSizes(this, orientation);
        QWidget* former = widget(0);
        MariganeSplitter* splitter = CreateMariganeSplitter(orientation);
        addWidget(splitter);
        // Adding the former child here takes it out of the root, which leaves the new splitter as
        // the root's only child. Index 0 then puts the new frame before it and index 1 after it.
        splitter->addWidget(former);
        splitter->insertWidget(index, frame);
        splitter->setSizes(halves);
        RecalculateVisibleDescEmptyWidget(0);
    }
    if (IAddingComponentHost* host = AddingHost(this))
        host->ResetAddingComponentMode();
}

void RootMariganeSplitter::Save(CXMLWorkData& parent)
{
    std::shared_ptr<CXMLWorkData> element = XmlUtility::GetNodeForSave(parent, ElementName);
    if (!element)
        return;
    SaveSize(*element);
    SaveOrientation(*element);
    element->writeString("TabName", windowTitle());
    SaveChildren(*element);
    element->writeParameters();
    parent.writeParameters();
}

void RootMariganeSplitter::Load(CXMLWorkData& element)
{
    // A node without a stored name gets this default title.
    setWindowTitle(element.readString("TabName", QStringLiteral("WorkSheet")));
    MariganeSplitter::Load(element);
}

} // namespace Marigane
