#pragma once

#include <functional>

class CRGraphWidget;
class CXMLWorkData;
struct coreUndoData;
struct coreUndoStart;

// Walks every node of a record's main memo and hands those of one "ObjectType" to `restore`;
// then the restore's answer names the record. False when the record has no memo.
bool RestoreNodesOfType(CRGraphWidget* widget, const coreUndoStart* start, coreUndoData* data, int type,
    const std::function<void(CXMLWorkData*)>& restore);
