#pragma once

#include "modules/dealing/forms/bases/baseserverrequesterform.h"

namespace Model {
class ConversionModel;
}

namespace Gui {

// A form that runs one request: its status says whether the request is on its way, and while it
// is the host's close button does nothing. Escape reaches CloseForm; a stopped session closes it.
class BaseProcessForm : public BaseServerRequesterForm
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
public:
    enum Status { Wait = 0, Process = 1 };
    Q_ENUM(Status)

    explicit BaseProcessForm(ids::CIdsBase* session);

    bool IsCanBeClosed() const override;
    Status status() const { return m_status; }
    Model::ConversionModel* GetConversionModel() const { return m_conversion; }

signals:
    void statusChanged();

public slots:
    virtual void CloseForm() = 0;
    void setStatus(Status status);

protected slots:
    virtual void SessionClosed(int kind);

private:
    Status m_status = Wait;
    Model::ConversionModel* m_conversion;
};

} // namespace Gui
