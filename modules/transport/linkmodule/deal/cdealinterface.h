#pragma once

// The terminal's dealing interfaces and the search for an Orsel account among their accounts.

#include <QString>
#include <vector>

namespace deal_interface {

class CDealInterface
{
public:
    // Appends the handles of every ("DEALING", "QUORVEL") interface.
    void CreateInterface();
    // The KOI8-R login of the first Orsel account, in list order.
    bool ExistOrsel(QString& login) const;
    bool CheckExistOrsel(void* handle, QString& login) const;

    const std::vector<void*>& interfaces() const { return m_interfaces; }
    void clear() { m_interfaces.clear(); }

private:
    std::vector<void*> m_interfaces;
};

} // namespace deal_interface
