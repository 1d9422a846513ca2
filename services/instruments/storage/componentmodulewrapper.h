#pragma once

#include "framework/wrappers/cabstractmodulewrapper.h"

#include <QPixmap>
#include <QString>

namespace Common {

// Another module's window component, by its object handle.
class ComponentModuleWrapper : public CAbstractModuleWrapper
{
public:
    explicit ComponentModuleWrapper(void* handle)
        : m_target(handle)
    {
    }

    bool IsComponentExist() const;
    QString GetComponentName() const;
    // Empty when the component gives no icon or its bytes are not a PNG picture.
    QPixmap GetComponentIcon() const;

protected:
    void* InitHandle() const override { return m_target; }

private:
    void* m_target;
};

} // namespace Common
