#pragma once

#include "gui/qml/baseform.h"

namespace Gui {

// A notice with an address the user can select and copy: a title, a short text, the address as
// selectable text, Copy and Close.
class FormAddressNotice : public BaseForm
{
    Q_OBJECT
public:
    FormAddressNotice(const QString& message, const QString& title, const QString& address);

    QString GetAddress() const { return m_address; }

public slots:
    void CloseForm() { emit Reject(); }
    // Puts the address on the clipboard.
    void CopyAddress();

private:
    const QString m_address;
};

} // namespace Gui
