#include "modules/news/module/connector.h"

#include "modules/news/module/cnewsfeedmodule.h"

namespace NewsfeedModule {

namespace {
CNewsfeedModule* ConnectorModule()
{
    return dynamic_cast<CNewsfeedModule*>(GetModule());
}
} // namespace

Connector::Connector(std::shared_ptr<QDialog> dialog)
    : m_dialog(std::move(dialog))
{
    if (CNewsfeedModule* module = ConnectorModule())
        module->AddObject(this);
    if (m_dialog)
        connect(m_dialog.get(), &QDialog::finished, this, &Connector::OnFinished);
}

Connector::~Connector()
{
    if (m_dialog)
        disconnect(m_dialog.get(), nullptr, this, nullptr);
    if (CNewsfeedModule* module = ConnectorModule())
        module->DeleteObject(this);
}

void Connector::OnFinished(int)
{
    if (CNewsfeedModule* module = ConnectorModule())
        module->DeleteObject(this);
    deleteLater();
}

} // namespace NewsfeedModule
