#pragma once

#include <functional>

class CRGraphWidget;
class CXMLWorkData;
struct coreUndoData;
struct coreUndoStart;

// Names the record in the restore's answer, then walks every node of its main memo and hands
// those of one "ObjectType" to `restore`. False when the record has no memo.
bool RestoreNodesOfType(CRGraphWidget* widget, const coreUndoStart* start, coreUndoData* data, int type,
    const std::function<void(CXMLWorkData*)>& restore);
