#pragma once

#include "api/corerecords.h"
#include "api/zqtypes.h"

#include <cstddef>
#include <deque>
#include <vector>

class CCore;
class CUndoItem;
struct coreCreateUndo;
struct coreUndoData;
struct coreUndoList;
struct coreUndoRefresh;

// The one undo list of the system, newest record first. Modules open a record, write their
// memos, close it; an undo hands the newest record back to its owner, who reports the end of
// the restore. The list never looks inside the memos.
class CListUndoAction
{
public:
    explicit CListUndoAction(CCore* core);
    ~CListUndoAction();
    CListUndoAction(const CListUndoAction&) = delete;
    CListUndoAction& operator=(const CListUndoAction&) = delete;

    // Looks up or creates the change event; without it changes are not announced.
    void CreateEventUndo(const char* name);
    // True while the newest record is being recorded or restored.
    bool UnodIsInProcess() const;
    int count() const { return int(m_items.size()); }
    // The most bytes one memo may store; a larger memo fails like an exhausted allocation.
    void setMemoLimit(size_t bytes) { m_memoLimit = bytes; }

    // The message ids the core routes to ReceiveMessage.
    static const std::vector<unsigned>& Messages();
    // Answers 3138-3150; handled is false for any other message.
    int ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled);

private:
    void add(coreCreateUndo* request, int extra);
    int stopCreateUndo(void* record);
    void startUndo();
    void stopUndo(void* record);
    void Update(const coreUndoRefresh* refresh);
    void EraseForRoot(const CORE_OBJECT_SYSTEM& root);
    void ReleaseList();
    void getTop(coreUndoData* out) const;
    void getList(coreUndoList* list) const;
    std::deque<CUndoItem*>::iterator find(void* record);
    CORE_OBJECT_SYSTEM rootOf(const CORE_OBJECT_SYSTEM& owner) const;
    void notify();

    CCore* m_core;
    std::deque<CUndoItem*> m_items;
    ZQEvent m_event;
    void* m_eventHandle = nullptr;
    size_t m_memoLimit;
};
