/*
 * Keeps the charts of a frame as GraphModuleWidget pages in a QStackedWidget and finds a page by
 * asking each host whether it matches an instrument key. Inserting an instrument builds a host on
 * the chart handle, and removing it destroys that host. Lookup, focus, activation and saving work
 * on the pages in the stack at that moment. Load fills pages that already exist and creates none,
 * so the instruments have to be inserted before it runs.
 */
#include "modules/shell/charts/graphframewidgetbodypart.h"

#include "api/windowcomponentmessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/hosts/componentmessage.h"
#include "modules/shell/hosts/graphmodulewidget.h"
#include "services/instruments/storage/commoninstrument.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <cstring>

namespace Gui {

GraphFrameWidgetBodyPart::GraphFrameWidgetBodyPart(void* chartHandle, QWidget* parent)
    : QStackedWidget(parent)
    , m_chartHandle(chartHandle)
{
}

void GraphFrameWidgetBodyPart::setInstrumentsCount(int count)
{
    // Returning early on an equal value keeps bindings to the property from being notified when
    // nothing changed.
    if (m_instrumentsCount == count)
        return;
    m_instrumentsCount = count;
    emit instrumentsCountChanged();
}

GraphModuleWidget* GraphFrameWidgetBodyPart::FindWidget(const coreNameInstrument& key) const
{
    for (int i = 0; i < count(); ++i) {
        // A page that is not a chart host gives null here and is passed over.
        auto* host = qobject_cast<GraphModuleWidget*>(widget(i));
        if (host && host->IsEqual(key))
            return host;
    }
    return nullptr;
}

GraphModuleWidget* GraphFrameWidgetBodyPart::FindWidget(const Common::CommonInstrument* instrument) const
{
    return instrument ? FindWidget(instrument->GetInstrumentName()) : nullptr;
}

void GraphFrameWidgetBodyPart::InsertInstrumentWidget(
    unsigned long index, const Common::CommonInstrument* instrument)
{
    if (!instrument)
        return;
    // This is a copy, so the period set below goes to the new host and leaves the instrument's own
    // name unchanged.
    coreNameInstrument key = instrument->GetInstrumentName();
    // Every chart of the frame opens on the intraday series of the instrument.
    key.period.kind = 'I';
    key.period.lenPeriod = 0;
    key.period.startTimePeriod = 0;
    auto* host = new GraphModuleWidget(m_chartHandle, key, instrument->GetAlias(), this);
    InsertWidget(index, host);
}

void GraphFrameWidgetBodyPart::RemoveInstrumentWidget(const Common::CommonInstrument* instrument)
{
    GraphModuleWidget* host = FindWidget(instrument);
    if (!host)
        return;
    // removeWidget only takes the page out of the stack and leaves it a child of this widget, so
    // the host still has to be deleted.
    removeWidget(host);
    delete host;
}

void GraphFrameWidgetBodyPart::InsertWidget(unsigned long index, QWidget* widget)
{
    InsertWidgetToLayout(index, widget);
}

void GraphFrameWidgetBodyPart::InsertWidgetToLayout(unsigned long index, QWidget* widget)
{
    // A widget already in the stack keeps its old place, so a repeated insert does not move it. An
    // index past the end appends.
    if (widget && !ContainsWidget(widget))
        insertWidget(int(index), widget);
}

bool GraphFrameWidgetBodyPart::ContainsWidget(QWidget* widget) const
{
    return widget && indexOf(widget) >= 0;
}

bool GraphFrameWidgetBodyPart::ContainsWidgetForNode(CXMLWorkData& node) const
{
    // Save relies on this to tell the elements of charts still shown from those left by removed
    // instruments.
    for (int i = 0; i < count(); ++i) {
        auto* host = qobject_cast<GraphModuleWidget*>(widget(i));
        if (host && host->IsNodeForComponentSerialization(node))
            return true;
    }
    return false;
}

void GraphFrameWidgetBodyPart::SetFocusOnWidget(const coreNameInstrument& key) const
{
    // Only an instrument the frame shows has a page.
    GraphModuleWidget* host = FindWidget(key);
    if (!host)
        return;
    SendComponentMessage(
        m_chartHandle, ZQ_WINDOW_COMPONENT_TAKE_FOCUS, reinterpret_cast<ZQ_WPARAM>(host->GetComponent()), 0);
}

bool GraphFrameWidgetBodyPart::GetCurrentInstrument(coreNameInstrument& out) const
{
    // An empty stack has no current widget, and casting null gives null. The caller's record is
    // written only when the result is true.
    auto* host = qobject_cast<GraphModuleWidget*>(currentWidget());
    if (!host)
        return false;
    std::memcpy(&out, &host->GetCoreNameInstrument(), sizeof out);
    return true;
}

void GraphFrameWidgetBodyPart::Activate(const QString& identifier)
{
    ShellContext* module = ShellContext::Instance();
    auto storage = module ? module->GetProvider<Common::InstrumentsStorage>() : nullptr;
    // A missing module, storage, instrument or page ends in a null host, and the front page stays
    // as it is. QtGraphFrameWidget::Activate compares the page index before and after this call to
    // learn whether it moved.
    const auto instrument = storage ? storage->GetInstrumentByIdentifier(identifier) : nullptr;
    if (GraphModuleWidget* host = FindWidget(instrument.get()))
        setCurrentWidget(host);
}

void GraphFrameWidgetBodyPart::Save(CXMLWorkData& parent)
{
    // Elements of instruments no longer shown keep their place but lose their content.
    for (auto it = parent.BeginChildren(); it != parent.EndChildren(); ++it) {
        QString name;
        std::shared_ptr<CXMLWorkData> child = parent.GetChild(it, name);
        if (child && name == QLatin1String("Component") && !ContainsWidgetForNode(*child))
            child->clearNode();
    }
    for (int i = 0; i < count(); ++i) {
        // widget() returns a plain QWidget, so reaching the serialization interface takes a
        // cross-cast, which only dynamic_cast can do.
        if (auto* page = dynamic_cast<ISerializableComponent*>(widget(i))) {
            page->Save(parent);
            parent.writeParameters();
        }
    }
}

void GraphFrameWidgetBodyPart::Load(CXMLWorkData& parent)
{
    for (int i = 0; i < count(); ++i) {
        if (auto* page = dynamic_cast<ISerializableComponent*>(widget(i)))
            page->Load(parent);
    }
}

} // namespace Gui
