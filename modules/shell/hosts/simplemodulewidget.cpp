/*
 * Ties a module's component to the life of a widget: the constructor has it created by message and
 * the destructor has it deleted. The pointer the module returns at creation is kept in m_component
 * and names the component in each later message.
 */
#include "modules/shell/hosts/simplemodulewidget.h"

#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/hosts/componentmessage.h"
#include "modules/shell/mainwindow/widgets/controlhelper.h"

#include <QVBoxLayout>

namespace Gui {

SimpleModuleWidget::SimpleModuleWidget(void* interfaceHandle, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_interfaceHandle(interfaceHandle)
    , m_moduleToolBar(new QWidget(this))
    , m_layout(new QVBoxLayout)
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_layout);
    // Comes last because the module is handed both this widget and the tool bar widget to build
    // in.
    CreateModule();
}

SimpleModuleWidget::~SimpleModuleWidget()
{
    // Sent before the QWidget destructor deletes the child widgets.
    SendComponentMessage(
        m_interfaceHandle, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(m_component), 0);
}

void SimpleModuleWidget::CreateModule()
{
    zqwcCreateComponent record {};
    record.parentWindow = this;
    record.frameWindow = m_moduleToolBar;
    SendComponentMessage(
        m_interfaceHandle, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&record), 0);
    // The module answers through the record, so this is read after the send; if nothing was sent,
    // the component stays null.
    m_component = record.component;
    setWindowTitle(ControlHelper::GetInterfaceCaption(m_interfaceHandle));
}

int SimpleModuleWidget::SendSerializeCommandToModule(CXMLWorkData& node, unsigned int message)
{
    coreSzNode record {};
    node.fillNodeData(record);
    return SendComponentMessage(m_interfaceHandle, message, reinterpret_cast<ZQ_WPARAM>(m_component),
        reinterpret_cast<ZQ_LPARAM>(&record));
}

void SimpleModuleWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Carries no size: the module has to take it from the widget, whose geometry is already the
    // new one here.
    SendComponentMessage(
        m_interfaceHandle, ZQ_WINDOW_COMPONENT_RESIZE, reinterpret_cast<ZQ_WPARAM>(m_component), 0);
}

} // namespace Gui
