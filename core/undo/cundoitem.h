#pragma once

#include "api/undorecords.h"
#include "core/undo/cundoxmldata.h"

#include <memory>
#include <vector>

class CoreLog;

// One undo record: its caption, the module that wrote it, the window component that shows the
// owner's object, and its memos. The handle modules see is the record's address.
class CUndoItem
{
public:
    CUndoItem(const coreCreateUndo& request, const CORE_OBJECT_SYSTEM& root);
    CUndoItem(const CUndoItem&) = delete;
    CUndoItem& operator=(const CUndoItem&) = delete;

    // Opens the main memo and `extra` more for writing, and builds the entry array.
    void startCreateUndo(int extra, const CoreLog* log);
    // Takes the entries' object pairs into the memos and stores every memo's bytes.
    void stopCreateUndo(const CoreLog* log, size_t limit);
    // Reopens every memo for reading and describes them in `start`.
    void startUndo(coreUndoStart& start, const CoreLog* log);
    // Closes whatever serializer is still open and frees the entry array.
    void stopUndo();
    // Replaces the old pair by the new one in the owner and memo pairs.
    void Update(const CORE_OBJECT_SYSTEM& from, const CORE_OBJECT_SYSTEM& to);
    void describe(coreUndoData& out) const;

    int state() const { return m_main.state(); }
    const CORE_OBJECT_SYSTEM& root() const { return m_root; }
    const CORE_OBJECT_SYSTEM& owner() const { return m_owner; }
    CUndoXmlData& mainMemo() { return m_main; }
    int extraCount() const { return int(m_extra.size()); }
    coreUndoAtom* entries() { return m_entries.empty() ? nullptr : m_entries.data(); }

private:
    void buildEntries();

    CORE_OBJECT_SYSTEM m_root;
    char16_t m_name[255];
    CORE_OBJECT_SYSTEM m_owner;
    CUndoXmlData m_main;
    std::vector<std::unique_ptr<CUndoXmlData>> m_extra;
    std::vector<coreUndoAtom> m_entries;
};
