#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

namespace Common {
class CSettings;
}

namespace Gui {

// A form that sends a request and hears the server's rejects: the binary reject and the XML one
// reach one handler as (code, text, sub-code).
class BaseServerRequesterForm : public DealingBaseForm
{
    Q_OBJECT
public:
    BaseServerRequesterForm(ids::CIdsBase* session, QWidget* parent);

protected slots:
    virtual void OnServerReject(int code, const QString& error, int subCode) = 0;
    // "ErrorId", "MSG" and "NoteType" of the reject, 0, "" and 0 when absent.
    void OnServerReject(const Common::CSettings& reject);
};

} // namespace Gui
