#pragma once

#include "core/config/clistconfigitem.h"

#include <memory>

// The configurations of the run and the current one.
class CListAllConfig
{
public:
    // Until configuration files are read, the current configuration is every module
    // library of the plug-in folder in file-name order.
    int ReadFromXML(const QString& pluginFolder);
    CListConfigItem* current() const { return m_current.get(); }
    void setCurrent(std::unique_ptr<CListConfigItem> configuration) { m_current = std::move(configuration); }
    int count() const { return m_current ? 1 : 0; }

private:
    std::unique_ptr<CListConfigItem> m_current;
};
