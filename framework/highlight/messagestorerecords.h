#pragma once

// The message store's messages and the records modules exchange with it: stored messages, their
// lists and notifications, download requests and the per-login state nodes.

#include "api/xmlrecords.h"

#include <cstddef>
#include <cstdint>

// The message store's interface triple.
constexpr const char* MSG_STORE_INTERFACE_TYPE = "MessageStoreComponent";
constexpr const char* MSG_STORE_INTERFACE_PROVIDER = "QUORVEL";
constexpr const char* MSG_STORE_INTERFACE_NAME = "MessageStore";

// p1: a MsgStoreMessage with its id; p2: the mode (0 head, 1 body, 2 both).
constexpr unsigned MSG_STORE_GET_MESSAGE = 7502;
// p1: a MsgStoreMessageArray with the ids; p2: the mode.
constexpr unsigned MSG_STORE_GET_MESSAGE_LIST = 7503;
// p1: a MsgStoreMessageArray the store fills in id order; p2: the mode.
constexpr unsigned MSG_STORE_GET_MESSAGE_LIST_ALL = 7504;
// p1: 0; p2: an int32 out, the number of indexed messages.
constexpr unsigned MSG_STORE_GET_MESSAGE_COUNT = 7505;
// p1: a MsgStoreIdList; p2: the new status.
constexpr unsigned MSG_STORE_CHANGE_MESSAGE_STATUS = 7506;
// p1: a MsgStoreIdList.
constexpr unsigned MSG_STORE_DELETE_MESSAGE = 7507;
// Message pop-ups and the message list window.
constexpr unsigned MSG_STORE_SHOW_MESSAGE_WINDOW = 7515;
constexpr unsigned MSG_STORE_HIDE_MESSAGE_WINDOWS = 7516;
constexpr unsigned MSG_STORE_UPDATE_MESSAGE_WINDOW_POSITIONS = 7517;
constexpr unsigned MSG_STORE_SHOW_MESSAGE_LIST_WINDOW = 7518;
constexpr unsigned MSG_STORE_HIDE_MESSAGE_LIST_WINDOWS = 7519;
constexpr unsigned MSG_STORE_UPDATE_MESSAGE_LIST_WINDOW_POSITIONS = 7520;
// p1: a MsgMessageToLoad; p2: 0. Answers 0 when the store takes the request.
constexpr unsigned MSG_PROVIDER_LOAD_MSG = 7522;
// p1: a StateStoreNode; the node is made when missing (7523) or only found (7524).
constexpr unsigned STORE_ACCOUNT_CREATE_NODE = 7523;
constexpr unsigned STORE_ACCOUNT_READ_NODE = 7524;
// p1: a MsgInfoToDelete: numbers whose marks as fetched are forgotten.
constexpr unsigned MSG_PROVIDER_DEL_INFO_ABOUT_MSG = 7526;

// Named events of the store and their codes.
constexpr const char* MSG_NEW_MESSAGE_EVENT = "New message event";
constexpr const char* MSG_STATE_CHANGED_EVENT = "Message state changed";
constexpr const char* MSG_WINDOW_EVENT = "Message window event";
constexpr int MSG_EVENT_NEW_MESSAGE = 3012;   // payload: a MsgStoreMessage
constexpr int MSG_EVENT_STATE_CHANGED = 3013; // payload: a MsgStoreStateChange, kinds 1-3
constexpr int MSG_EVENT_MESSAGE_ADDED = 3014; // payload: a MsgStoreStateChange, kind 0

// The message store's kinds of message; -1 stands for none.
using MessageType = int32_t;
constexpr MessageType MessageTypeNone = -1;

// The icon a message shows.
enum MessageIconType : int32_t { ExclamationIcon = 0, QuestionIcon = 1, NoIcon = 2 };

// Kinds of MsgStoreStateChange.
enum MsgStoreChangeKind : int32_t {
    MsgStoreMessagesAdded = 0,
    MsgStoreStatusChanged = 1,
    MsgStoreMessagesDeleted = 2,
    MsgStoreReloaded = 3
};

#pragma pack(push, 1)

// One message. The head (everything before `body`) is also the head of a message file; the body
// buffer belongs to whoever passes the record.
struct MsgStoreMessage
{
    int32_t id;
    MessageType type;
    int32_t extra;
    int32_t iconType;
    int32_t notify;
    int32_t status; // 0 new, 1 archive, 2 any
    char account[20];
    int32_t time; // seconds since 1970-01-01 UTC
    char header[512];
    char preview[4096];
    int32_t bodyLength; // body bytes with the terminating zero; 0 for none
    char* body;
};
static_assert(offsetof(MsgStoreMessage, account) == 24, "MsgStoreMessage layout");
static_assert(offsetof(MsgStoreMessage, header) == 48, "MsgStoreMessage layout");
static_assert(offsetof(MsgStoreMessage, preview) == 560, "MsgStoreMessage layout");
static_assert(offsetof(MsgStoreMessage, bodyLength) == 4656, "MsgStoreMessage layout");
static_assert(sizeof(MsgStoreMessage) == 4668, "MsgStoreMessage layout");

// The bytes of a record that a message file holds: the head and the body length.
constexpr int kMsgStoreMessageHeadSize = int(offsetof(MsgStoreMessage, body));

// A fresh record: what the store and its clients start from.
inline MsgStoreMessage MsgStoreFreshMessage()
{
    MsgStoreMessage message {};
    message.type = MessageTypeNone;
    message.iconType = NoIcon;
    message.notify = 1;
    return message;
}

struct MsgStoreMessageArray
{
    MsgStoreMessage* messages;
    int32_t count;
};
static_assert(sizeof(MsgStoreMessageArray) == 12, "MsgStoreMessageArray layout");

struct MsgStoreIdList
{
    int32_t* ids;
    int32_t count;
};
static_assert(sizeof(MsgStoreIdList) == 12, "MsgStoreIdList layout");

// The payload of "Message state changed". For kind 0 `ids` points at the added record, whose first
// field is its id.
struct MsgStoreStateChange
{
    int32_t kind;
    int32_t* ids;
    int32_t count;
    int32_t notify;
};
static_assert(sizeof(MsgStoreStateChange) == 20, "MsgStoreStateChange layout");

struct MsgMessageToLoad
{
    MessageType type;
    int32_t id;
    bool skipPolicy; // download even if the user ignores this kind
    bool reload;     // download even if already fetched
};
static_assert(sizeof(MsgMessageToLoad) == 10, "MsgMessageToLoad layout");

struct MsgInfoToDelete
{
    int32_t count;
    int32_t* ids;
};
static_assert(sizeof(MsgInfoToDelete) == 12, "MsgInfoToDelete layout");

// A node of a login's state document, by module and slash-separated path. Texts are ASCII,
// zero-terminated, at most 254 characters.
struct StateStoreNode
{
    char login[255];
    char moduleNode[255];
    char path[255];
    coreSzNode node; // out
};
static_assert(offsetof(StateStoreNode, node) == 765, "StateStoreNode layout");
static_assert(sizeof(StateStoreNode) == 785, "StateStoreNode layout");

// A downloaded sales banner the store hands the dealing desk (STORE_AUTOSALES_BANNER).
struct MsgStoreBanner
{
    int32_t id;
    char16_t path[1024]; // zero-padded
};
static_assert(sizeof(MsgStoreBanner) == 2052, "MsgStoreBanner layout");

#pragma pack(pop)
