#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

namespace Gui {

// The terminal's dealing protocol version and the versions of both servers.
class FormServerVersionInfo : public DealingBaseForm
{
    Q_OBJECT
public:
    static constexpr int ProtocolVersion = 163;

    explicit FormServerVersionInfo(CIdsObject* session);

public slots:
    void CloseForm();
};

} // namespace Gui
