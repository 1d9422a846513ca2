#include "framework/tips/messagestorageclient.h"

#include "api/corerecords.h"
#include "framework/module/cmodule.h"
#include "framework/tips/messagelistviewmodel.h"
#include "framework/tips/messageviewmodel.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Msg {

namespace {
// The text of a fixed field, read as UTF-8 up to its first zero.
template <size_t N> QString FieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, qsizetype(strnlen(field, N)));
}

template <size_t N> void SetField(char (&field)[N], const QByteArray& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), size_t(std::min<qsizetype>(text.size(), qsizetype(N) - 1)));
}
} // namespace

MessageStorageClient::MessageStorageClient() = default;

void* MessageStorageClient::Store()
{
    CModule* module = GetModule();
    if (!m_store && module)
        m_store = module->GetInterface(QString::fromLatin1(MSG_STORE_INTERFACE_TYPE),
            QString::fromLatin1(MSG_STORE_INTERFACE_NAME), QString::fromLatin1(MSG_STORE_INTERFACE_PROVIDER));
    return m_store;
}

// -1 without a send function: nothing was sent.
int MessageStorageClient::Send(unsigned message, const void* p1, const void* p2)
{
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return -1;
    return module->GetSendFunction()(
        Store(), message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

bool MessageStorageClient::SubscribeEvents()
{
    CModule* module = GetModule();
    if (!module)
        return false;
    return CCoreModuleWrapper().CoreEventSubscribe(
        QString::fromLatin1(MSG_STATE_CHANGED_EVENT), module->GetEventInterface(), module);
}

namespace {
// A filled record as a view model; its body is fetched from the store when it has one.
std::shared_ptr<MessageViewModel> ToViewModel(
    MsgStoreMessage& record, QObject* parent, const std::function<void(MsgStoreMessage&)>& readBody)
{
    std::vector<char> body;
    if (record.bodyLength >= 1) {
        body.assign(size_t(record.bodyLength), 0);
        record.body = body.data();
        readBody(record);
    }
    const QString bodyText = body.empty()
        ? QString()
        : QString::fromUtf8(body.data(), qsizetype(strnlen(body.data(), body.size())));
    record.body = nullptr;
    return std::make_shared<MessageViewModel>(parent, record.id, FieldText(record.header), bodyText,
        FieldText(record.preview), QDateTime::fromSecsSinceEpoch(record.time),
        static_cast<MessageIconType>(record.iconType), record.type, record.status != 0);
}
} // namespace

std::shared_ptr<MessageListViewModel> MessageStorageClient::GetMessageList(const QString&)
{
    auto list = std::make_shared<MessageListViewModel>();
    int32_t count = 0;
    Send(MSG_STORE_GET_MESSAGE_COUNT, nullptr, &count);
    if (count <= 0)
        return list;
    std::vector<MsgStoreMessage> records(size_t(count), MsgStoreFreshMessage());
    MsgStoreMessageArray array { records.data(), count };
    Send(MSG_STORE_GET_MESSAGE_LIST_ALL, &array, nullptr);
    const auto readBody = [this](MsgStoreMessage& r) {
        Send(MSG_STORE_GET_MESSAGE, &r, reinterpret_cast<const void*>(intptr_t(1)));
    };
    for (MsgStoreMessage& record : records) {
        // The store fills the account's messages from the first record on; the rest stay fresh.
        if (record.id == 0)
            continue;
        list->AddMessage(*ToViewModel(record, this, readBody));
    }
    return list;
}

int MessageStorageClient::GetUnreadMessageCount(const QString& account)
{
    return GetMessageList(account)->GetUnreadMessagesCount();
}

void MessageStorageClient::PutMessage(const MessageViewModel& model)
{
    MsgStoreMessage record = MsgStoreFreshMessage();
    record.type = model.GetMessageType();
    record.iconType = model.GetIconType();
    record.status = model.IsRead() ? 1 : 0;
    record.time = int32_t(QDateTime::currentSecsSinceEpoch());
    SetField(record.header, model.GetHeader().toUtf8());
    SetField(record.preview, model.GetPreview().toUtf8());
    QByteArray body = model.GetBody().toUtf8();
    record.bodyLength = int32_t(body.size() + 1);
    record.body = body.data();

    CCoreModuleWrapper core;
    void* handle = core.CoreEventGet(QString::fromLatin1(MSG_NEW_MESSAGE_EVENT));
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    event.event = handle;
    std::strncpy(event.text, MSG_NEW_MESSAGE_EVENT, sizeof event.text - 1);
    event.code = MSG_EVENT_NEW_MESSAGE;
    event.data = &record;
    core.CoreEmitEvent(handle, event);
}

bool MessageStorageClient::ChangeStatus(MessageViewModel& model, bool read)
{
    if (model.IsRead() == read)
        return true;
    int32_t id = model.GetId();
    MsgStoreIdList list { &id, 1 };
    if (Send(MSG_STORE_CHANGE_MESSAGE_STATUS, &list, reinterpret_cast<const void*>(intptr_t(read ? 1 : 0)))
        != 0)
        return false;
    emit unreadMessagesCountChanged();
    return true;
}

bool MessageStorageClient::DeleteMessage(MessageViewModel& model)
{
    int32_t id = model.GetId();
    MsgStoreIdList list { &id, 1 };
    if (Send(MSG_STORE_DELETE_MESSAGE, &list, nullptr) != 0)
        return false;
    emit unreadMessagesCountChanged();
    return true;
}

void MessageStorageClient::OnMessageReceived(const ZQEvent* event)
{
    if (!event || !event->data)
        return;
    MsgStoreStateChange change;
    std::memcpy(&change, event->data, sizeof change);
    if (change.kind != MsgStoreMessagesAdded && change.kind != MsgStoreStatusChanged)
        return;
    const int count = std::max(change.count, 0);
    std::vector<MsgStoreMessage> records(size_t(count), MsgStoreFreshMessage());
    for (int i = 0; i < count && change.ids; ++i) {
        // For an added message the ids point at the record itself: its id is its first field.
        int32_t id = 0;
        if (change.kind == MsgStoreMessagesAdded)
            std::memcpy(
                &id, reinterpret_cast<const char*>(change.ids) + i * sizeof(MsgStoreMessage), sizeof id);
        else
            id = change.ids[i];
        records[size_t(i)].id = id;
    }
    if (count > 0) {
        MsgStoreMessageArray array { records.data(), count };
        Send(MSG_STORE_GET_MESSAGE_LIST, &array, nullptr);
    }
    const auto readBody = [this](MsgStoreMessage& r) {
        Send(MSG_STORE_GET_MESSAGE, &r, reinterpret_cast<const void*>(intptr_t(1)));
    };
    ViewModels models;
    for (MsgStoreMessage& record : records)
        models.push_back(ToViewModel(record, this, readBody));
    if (change.kind == MsgStoreStatusChanged)
        emit messageStatusChanged(models);
    else
        emit messageAdded(models);
    emit unreadMessagesCountChanged();
}

} // namespace Msg
