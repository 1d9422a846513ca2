#include "modules/shell/tables/simplemoduleqmlwidget.h"

#include "modules/shell/hosts/simplemodulewidget.h"

#include <QVBoxLayout>

namespace Gui {

SimpleModuleQmlWidget::SimpleModuleQmlWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

SimpleModuleQmlWidget::SimpleModuleQmlWidget(void* interfaceHandle, QWidget* parent)
    : SimpleModuleQmlWidget(parent)
{
    m_interfaceHandle = interfaceHandle;
    CreateComponentWidget();
}

SimpleModuleQmlWidget::~SimpleModuleQmlWidget()
{
    // The component goes while the widget it was built in still lives.
    disconnect();
    DestroyComponentWidget();
}

void* SimpleModuleQmlWidget::GetInterfaceHandle() const
{
    return m_host ? m_host->GetInterfaceHandle() : nullptr;
}

void SimpleModuleQmlWidget::CreateComponentWidget()
{
    m_host = new SimpleModuleWidget(m_interfaceHandle, this);
    m_host->setAttribute(Qt::WA_NoSystemBackground);
    // No frame takes the component's tool bar here: it would lie under the component, out of
    // reach, and be painted again under every change of the component's pixels.
    m_host->GetModuleToolBar()->hide();
    layout()->addWidget(m_host);
}

void SimpleModuleQmlWidget::DestroyComponentWidget()
{
    if (!m_host)
        return;
    SimpleModuleWidget* host = m_host;
    m_host = nullptr;
    layout()->removeWidget(host);
    delete host;
}

void SimpleModuleQmlWidget::SetInterfaceHandle(void* moduleInterface)
{
    DestroyComponentWidget();
    m_interfaceHandle = moduleInterface;
    CreateComponentWidget();
}

void SimpleModuleQmlWidget::Save(CXMLWorkData& parent)
{
    if (m_host)
        m_host->Save(parent);
}

void SimpleModuleQmlWidget::Load(CXMLWorkData& parent)
{
    if (m_host)
        m_host->Load(parent);
}

} // namespace Gui
