/*
 * Fills a form with the protocol version compiled into the terminal and the version texts the
 * session holds for its data and dealer links. The values are read once, in the constructor, so an
 * open form does not follow a later change.
 */
#include "modules/dealing/forms/messages/formserverversioninfo.h"

#include "modules/dealing/session/object/cidsobject.h"

#include <QQmlContext>

namespace Gui {

FormServerVersionInfo::FormServerVersionInfo(CIdsObject* session)
    : DealingBaseForm(session, nullptr)
{
    Context()->setContextProperty(QStringLiteral("versionProtocol"), QString::number(ProtocolVersion));
    // Without a session both server versions are empty texts.
    Context()->setContextProperty(
        QStringLiteral("dataServer"), session ? session->GetServerStringVersion(DataConnect) : QString());
    Context()->setContextProperty(
        QStringLiteral("dealerServer"), session ? session->GetServerStringVersion(DealerConnect) : QString());
    Init(QStringLiteral("qrc:/FormServerVersionInfo.qml"), QStringLiteral("formServerVersionInfoModel"));
}

void FormServerVersionInfo::CloseForm()
{
    emit Reject();
}

} // namespace Gui
