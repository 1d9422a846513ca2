#pragma once

#include <QString>

#include <memory>

class CRGraphWidget;
class CXMLWorkData;
struct coreCreateUndo;
struct coreUndoAtom;

// One undo record of the core being written: opened with 3138 for a number of undo items, its
// main memo's root "Node" open for writing, closed with 3139. A command that is handed an open
// record writes into it and leaves closing to its opener.
class UndoRecord
{
public:
    // Nothing is opened without the module's send function or when the core makes no record.
    UndoRecord(CRGraphWidget* widget, const char* nameKey, int items);
    // The nested form: writes into a record another command opened and does not close it.
    UndoRecord(CRGraphWidget* widget, CXMLWorkData* root, coreCreateUndo* request);
    ~UndoRecord();
    UndoRecord(const UndoRecord&) = delete;
    UndoRecord& operator=(const UndoRecord&) = delete;

    bool IsOpen() const { return m_root != nullptr; }
    CXMLWorkData* Root() const { return m_root; }
    coreCreateUndo* Request() const { return m_request; }
    CRGraphWidget* Widget() const { return m_widget; }

    // The next free undo item set to (owner, object) and its owner asked to copy the object
    // into the item's memo (3147); -1 when the items are used up.
    int CopyObject(void* owner, void* object);
    int ItemsUsed() const { return m_next; }
    void SetItemsUsed(int used) { m_next = used; }
    void Close();

    // The name as the record keeps it: at most 254 UTF-16 units and a terminating zero.
    static void CoreCreateUndoWrap(coreCreateUndo& request, CRGraphWidget* widget, const QString& name);

private:
    CRGraphWidget* m_widget;
    std::unique_ptr<coreCreateUndo> m_own;
    std::unique_ptr<CXMLWorkData> m_ownRoot;
    coreCreateUndo* m_request = nullptr;
    CXMLWorkData* m_root = nullptr;
    int m_next = 0;
};
