#pragma once

#include "api/corerecords.h"
#include "core/undo/cundomemoxml.h"

class CoreLog;

// One memo of an undo record: an in-memory serializer while it is written or read, and the
// stored bytes in between.
class CUndoXmlData
{
public:
    enum State { New = 0, Ready = 1, Recording = 2, Restoring = 3 };

    CUndoXmlData() = default;
    ~CUndoXmlData();
    CUndoXmlData(const CUndoXmlData&) = delete;
    CUndoXmlData& operator=(const CUndoXmlData&) = delete;

    // Opens an empty document for writing.
    void startCreateUndo(const CoreLog* log);
    // Stores the document's bytes and closes the serializer.
    void stopCreateUndo(const CoreLog* log, size_t limit);
    // Opens the stored bytes for reading.
    void startUndo(const CoreLog* log);
    // Closes an open serializer without storing anything.
    void stop();

    void* serializer() const { return m_serializer; }
    int state() const { return m_state; }
    CORE_OBJECT_SYSTEM& object() { return m_object; }
    const CUndoMemoXml& memo() const { return m_memo; }

private:
    void* m_serializer = nullptr;
    CUndoMemoXml m_memo;
    int m_state = New;
    CORE_OBJECT_SYSTEM m_object { nullptr, nullptr };
};
