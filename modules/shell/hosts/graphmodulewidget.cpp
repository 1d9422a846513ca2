/*
 * Drives one chart through messages to its module, which get the component pointer and, where
 * needed, the address of a record. The base constructor creates the component first, then the
 * instrument is copied and CreateDPA gives the chart its data source. Save and Load look for the
 * node with this chart's triple and instrument name and leave the chart's own state to the module.
 */
#include "modules/shell/hosts/graphmodulewidget.h"

#include "api/dataitemmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/desks/xmlutility.h"
#include "modules/shell/hosts/componentmessage.h"
#include "modules/shell/hosts/grapgmodulewidgetfinder.h"

#include <cstring>
#include <memory>

namespace Gui {

GraphModuleWidget::GraphModuleWidget(void* chartHandle, const coreNameInstrument& instrument,
    const QString& caption, QWidget* parent, Qt::WindowFlags flags)
    : SimpleModuleWidget(chartHandle, parent, flags)
{
    // Has to come before CreateDPA, which copies m_instrument into the data source item.
    std::memcpy(&m_instrument, &instrument, sizeof m_instrument);
    CreateDPA();
    // Replaces the title that CreateModule took from the interface caption in the base
    // constructor.
    setWindowTitle(caption);
}

bool GraphModuleWidget::IsEqual(const coreNameInstrument& other) const
{
    return Common::FixedUtf16Text(other.name) == Common::FixedUtf16Text(m_instrument.name);
}

int GraphModuleWidget::SetGraphicNewsInstruments(const zqwcShowNews& record)
{
    return SendComponentMessage(GetInterfaceHandle(), ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS,
        reinterpret_cast<ZQ_WPARAM>(GetComponent()), reinterpret_cast<ZQ_LPARAM>(&record));
}

int GraphModuleWidget::SetShowNewsMode(bool on)
{
    return SendComponentMessage(GetInterfaceHandle(), ZQ_WINDOW_COMPONENT_SHOW_NEWS_MODE,
        reinterpret_cast<ZQ_WPARAM>(GetComponent()), on ? 1 : 0);
}

// The item and the list are gone when this method returns, so their addresses hold only while the
// module handles the message.
int GraphModuleWidget::CreateDPA()
{
    auto item = std::make_unique<zqwcDataSourceItem>();
    std::memset(item.get(), 0, sizeof(zqwcDataSourceItem));
    item->dataSource = CCoreModuleWrapper().CoreGetInterface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    std::memcpy(&item->instrument, &m_instrument, sizeof m_instrument);
    zqwcDataSourceList list {};
    list.count = 1;
    list.items = item.get();
    return SendComponentMessage(GetInterfaceHandle(), ZQ_WINDOW_COMPONENT_ADD_MDPA,
        reinterpret_cast<ZQ_WPARAM>(GetComponent()), reinterpret_cast<ZQ_LPARAM>(&list));
}

bool GraphModuleWidget::IsNodeForComponentSerialization(CXMLWorkData& node) const
{
    return Private::GrapgModuleWidgetFinder(this)(node);
}

void GraphModuleWidget::Save(CXMLWorkData& parent)
{
    const Private::GrapgModuleWidgetFinder finder(this);
    std::shared_ptr<CXMLWorkData> node = XmlUtility::FindNode(parent, "Component", std::cref(finder));
    if (!node)
        node.reset(parent.createNode("Component", 1));
    if (!node)
        return;
    // Unlike the base class's Save, this one does not clear the node: its stored parameters are
    // read in first, then the head and the instrument are set on top.
    node->readParameters();
    node->writeHeadNode(GetInterfaceHandle());
    node->writeString("Instrument", Common::FixedUtf16Text(m_instrument.name));
    // Written before the chart writes: pushed after, the re-read values would overwrite its new ones.
    node->writeParameters();
    SendSerializeCommandToModule(*node, CORE_SAVE_REQUEST);
}

void GraphModuleWidget::Load(CXMLWorkData& parent)
{
    const Private::GrapgModuleWidgetFinder finder(this);
    // Without a node for this chart no message is sent, and the chart stays as it was created.
    if (std::shared_ptr<CXMLWorkData> node = XmlUtility::FindNode(parent, "Component", std::cref(finder)))
        SendSerializeCommandToModule(*node, CORE_LOAD_REQUEST);
}

} // namespace Gui
