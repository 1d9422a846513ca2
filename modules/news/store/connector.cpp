/*
 * Ties this object's life to the dialog's: construction registers it with the news module and
 * listens for the finish, which unregisters it and schedules its deletion.
 */
#include "modules/news/store/connector.h"

#include "modules/news/context/newscontext.h"

namespace NewsfeedModule {

namespace {
NewsContext* ConnectorModule()
{
    return NewsContext::Instance();
}
} // namespace

Connector::Connector(std::shared_ptr<QDialog> dialog)
    : m_dialog(std::move(dialog))
{
    if (NewsContext* module = ConnectorModule())
        module->AddObject(this);
    if (m_dialog)
        connect(m_dialog.get(), &QDialog::finished, this, &Connector::OnFinished);
}

Connector::~Connector()
{
    if (m_dialog)
        disconnect(m_dialog.get(), nullptr, this, nullptr);
    if (NewsContext* module = ConnectorModule())
        module->DeleteObject(this);
}

void Connector::OnFinished(int)
{
    if (NewsContext* module = ConnectorModule())
        module->DeleteObject(this);
    // The dialog is still emitting its signal here, and destroying this object could free it, so
    // the deletion waits for the event loop.
    deleteLater();
}

} // namespace NewsfeedModule
