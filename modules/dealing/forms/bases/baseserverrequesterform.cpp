/*
 * Subscribes to both reject signals of the session and brings them to the one handler that derived
 * forms implement. That handler is pure virtual, so the slot found by name runs the derived
 * version.
 */
#include "modules/dealing/forms/bases/baseserverrequesterform.h"

#include "common/settings/csettings.h"
#include "gui/quick/qmltypes.h"

namespace Gui {

BaseServerRequesterForm::BaseServerRequesterForm(ids::CIdsBase* session, QWidget* parent)
    : DealingBaseForm(session, parent)
{
    QmlTypes::RegisterValidators();
    ConnectSession(SIGNAL(ServerReject(int, QString, int)), SLOT(OnServerReject(int, QString, int)));
    ConnectSession(SIGNAL(XmlRejectMessage(Common::CSettings)), SLOT(OnServerReject(Common::CSettings)));
}

void BaseServerRequesterForm::OnServerReject(const Common::CSettings& reject)
{
    // A reject with only ErrorId 5 arrives as (5, "", 0), so handlers that filter by sub-code must
    // expect 0.
    const int code = reject.GetAttribute<int>(QStringLiteral("ErrorId"), 0);
    const int subCode = reject.GetAttribute<int>(QStringLiteral("NoteType"), 0);
    const QString text = reject.GetAttribute<QString>(QStringLiteral("MSG"), QString());
    OnServerReject(code, text, subCode);
}

} // namespace Gui
