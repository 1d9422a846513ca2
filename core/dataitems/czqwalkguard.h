/*
 * Pairs beginWalk() with endWalk() on every way out of a scope, handing back the depth received; a
 * copy would end the walk twice.
 */
#pragma once

#include "core/dataitems/czqcoredatatable.h"

// Keeps a notification walk open for its scope.
class CZqWalkGuard
{
public:
    explicit CZqWalkGuard(CZqCoreDataTable* table)
        : m_table(table)
        , m_depth(table->beginWalk())
    {
    }
    ~CZqWalkGuard() { m_table->endWalk(m_depth); }
    CZqWalkGuard(const CZqWalkGuard&) = delete;
    CZqWalkGuard& operator=(const CZqWalkGuard&) = delete;

private:
    CZqCoreDataTable* m_table;
    const int m_depth;
};
