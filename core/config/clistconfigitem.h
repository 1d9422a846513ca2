#pragma once

#include "core/config/cconfigitem.h"

#include <memory>
#include <vector>

// One configuration: its files in load order (a slot may be empty).
class CListConfigItem
{
public:
    explicit CListConfigItem(const QString& filePath = QString());

    void addItem(std::unique_ptr<CConfigItem> item) { m_items.push_back(std::move(item)); }
    int count() const { return int(m_items.size()); }
    CConfigItem* item(int index) const { return m_items[size_t(index)].get(); }
    const QString& filePath() const { return m_filePath; }

private:
    QString m_filePath;
    std::vector<std::unique_ptr<CConfigItem>> m_items;
};
