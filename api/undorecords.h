#pragma once

// Records of the undo list messages 3138-3150. Handles are pointers (64 bits wide); the
// records are packed.

#include "api/corerecords.h"
#include "api/undomessages.h"

// The named event that announces every change of the list (no payload, kind bits 0).
constexpr const char* ZQ_UNDO_EVENT = "Quorvel Undo system";
constexpr int32_t ZQ_UNDO_EVENT_CODE = 100;

#pragma pack(push, 1)

// One extra memo handed to the owner: what it describes and its serializer.
struct coreUndoAtom
{
    void* m_if;
    void* m_object;
    void* serializer;
};
static_assert(sizeof(coreUndoAtom) == 24, "coreUndoAtom layout");

// p1 of 3138; p2 is the number of extra memos.
struct coreCreateUndo
{
    char reserved[8];
    char16_t name[255]; // at most 254 units, terminated
    void* ownerInterface;
    void* ownerObject;
    void* record;          // out: the record handle, null when none was made
    void* serializer;      // out: the main memo, open for writing
    int32_t count;         // out: the number of extra memos
    coreUndoAtom* entries; // out: valid until 3139 for the record
};
static_assert(offsetof(coreCreateUndo, name) == 8, "coreCreateUndo layout");
static_assert(offsetof(coreCreateUndo, ownerInterface) == 518, "coreCreateUndo layout");
static_assert(offsetof(coreCreateUndo, count) == 550, "coreCreateUndo layout");
static_assert(sizeof(coreCreateUndo) == 562, "coreCreateUndo layout");

// p1 of 3140; lives for the call, its serializers and entries until 3141.
struct coreUndoStart
{
    void* record;
    void* serializer; // the main memo, open for reading
    void* ownerInterface;
    void* ownerObject;
    int32_t count;
    coreUndoAtom* entries;
};
static_assert(sizeof(coreUndoStart) == 44, "coreUndoStart layout");

// The description of one record (3143, 3145).
struct coreUndoData
{
    char16_t name[255];
    void* record;
    void* ownerInterface;
    void* ownerObject;
};
static_assert(offsetof(coreUndoData, record) == 510, "coreUndoData layout");
static_assert(sizeof(coreUndoData) == 534, "coreUndoData layout");

// p1 of 3145.
struct coreUndoList
{
    int32_t count; // in: capacity; out: descriptions written
    coreUndoData* list;
};
static_assert(sizeof(coreUndoList) == 12, "coreUndoList layout");

// p1 of 3142; senders may append fields of their own.
struct coreUndoRefresh
{
    void* record; // the sender's context, not read by the core
    CORE_OBJECT_SYSTEM oldObject;
    CORE_OBJECT_SYSTEM newObject;
};
static_assert(sizeof(coreUndoRefresh) == 40, "coreUndoRefresh layout");

#pragma pack(pop)
