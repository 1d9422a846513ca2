#pragma once

#include "core/dataitems/czqcoredatatable.h"

// Keeps a notification walk open for its scope.
class CZqWalkGuard
{
public:
    explicit CZqWalkGuard(CZqCoreDataTable* table)
        : m_table(table)
    {
        m_table->beginWalk();
    }
    ~CZqWalkGuard() { m_table->endWalk(); }
    CZqWalkGuard(const CZqWalkGuard&) = delete;
    CZqWalkGuard& operator=(const CZqWalkGuard&) = delete;

private:
    CZqCoreDataTable* m_table;
};
