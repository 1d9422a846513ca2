#pragma once

// Messages of the core's undo list.

constexpr unsigned CORE_CREATE_UNDO_START = 3138;
constexpr unsigned CORE_CREATE_UNDO_STOP = 3139;
// Sent by the core to a record's owner interface: restore the record, then answer with
// CORE_UNDO_STOP (3141).
constexpr unsigned CORE_UNDO_START = 3140;
constexpr unsigned CORE_UNDO_STOP = 3141;
constexpr unsigned CORE_UNDO_REFRESH = 3142;
constexpr unsigned CORE_GET_UNDO_TOP = 3143;
constexpr unsigned CORE_GET_UNDO_COUNT = 3144;
constexpr unsigned CORE_GET_UNDO_LIST = 3145;
constexpr unsigned CORE_DO_UNDO = 3146;
// Sent between modules, never handled by the core: p1 is the object's undo item (a coreUndoAtom,
// filled by the sender with the owner interface and the object); its owner writes the object's
// state into the item's memo (copy) or restores the object from it (paste).
constexpr unsigned CORE_UNDO_COPY = 3147;
constexpr unsigned CORE_UNDO_PASTE = 3148;
constexpr unsigned CORE_RELEASE_UNDO_LIST = 3149;
constexpr unsigned CORE_ERASE_UNDO_FOR_ROOT = 3150;
