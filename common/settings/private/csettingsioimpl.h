#pragma once

#include <QString>

namespace Common {
namespace Private {

class CSettingsImpl;

// The document behind a settings file.
class CSettingsIOImpl
{
public:
    CSettingsIOImpl() = default;
    CSettingsIOImpl(const CSettingsIOImpl&) = delete;
    CSettingsIOImpl& operator=(const CSettingsIOImpl&) = delete;
    virtual ~CSettingsIOImpl() = default;

    // A new node on the root element, owned by the caller.
    virtual CSettingsImpl* GetRoot() = 0;
    virtual bool Serialize(QString& out, const CSettingsImpl* root) const = 0;
    virtual bool Save(const QString& path, const CSettingsImpl* root) = 0;
};

} // namespace Private
} // namespace Common
