#include "framework/tips/messagelistviewmodel.h"

namespace Msg {

MessageListViewModel::MessageListViewModel(QObject* parent)
    : BaseListModel<MessageViewModel>(parent)
{
}

void MessageListViewModel::SetSelectedIndex(int index)
{
    if (index == m_selectedIndex || m_items.isEmpty())
        return;
    m_selectedIndex = index;
    emit SelectedIndexChanged();
}

MessageViewModel* MessageListViewModel::GetSelectedMessage() const
{
    return GetItem(m_selectedIndex);
}

QString MessageListViewModel::GetSelectedMessageHeader() const
{
    const MessageViewModel* message = GetSelectedMessage();
    return message ? message->GetHeader() : QString();
}

QString MessageListViewModel::GetSelectedMessageBody() const
{
    const MessageViewModel* message = GetSelectedMessage();
    return message ? message->GetBody() : QString();
}

MessageViewModel* MessageListViewModel::GetMessage(int id) const
{
    return m_items.value(id, nullptr);
}

int MessageListViewModel::GetUnreadMessagesCount() const
{
    int unread = 0;
    for (const MessageViewModel* item : m_items) {
        if (!item->IsRead())
            ++unread;
    }
    return unread;
}

int MessageListViewModel::GetItemHeight(int itemIndex) const
{
    const MessageViewModel* item = GetItem(itemIndex);
    return item ? item->itemHeight() : 0;
}

bool MessageListViewModel::SetItemHeight(int itemIndex, int itemHeight)
{
    MessageViewModel* item = GetItem(itemIndex);
    if (!item)
        return false;
    item->setItemHeight(itemHeight);
    return true;
}

void MessageListViewModel::SetChecked(int id, bool checked)
{
    MessageViewModel* item = GetMessage(id);
    if (!item)
        return;
    item->setIsChecked(checked);
    const QModelIndex changed = index(RowOf(id));
    emit dataChanged(changed, changed);
}

void MessageListViewModel::SetMessageRead(const MessageViewModel& message)
{
    MessageViewModel* item = GetMessage(message.GetId());
    if (!item)
        return;
    item->setIsRead(message.IsRead());
    const QModelIndex changed = index(RowOf(message.GetId()));
    emit dataChanged(changed, changed);
    emit unreadMessagesCountChanged();
}

void MessageListViewModel::AddMessage(const MessageViewModel& message)
{
    auto* copy = new MessageViewModel(message);
    copy->setParent(this);
    if (MessageViewModel* old = GetMessage(message.GetId())) {
        // The same id again replaces the row's copy.
        const int row = RowOf(message.GetId());
        m_items.insert(message.GetId(), copy);
        delete old;
        emit dataChanged(index(row), index(row));
    } else {
        m_items.insert(message.GetId(), copy);
        const int row = RowOf(message.GetId());
        m_items.remove(message.GetId());
        beginInsertRows(QModelIndex(), row, row);
        m_items.insert(message.GetId(), copy);
        endInsertRows();
    }
    EmitListChanged();
}

void MessageListViewModel::RemoveRow(int row)
{
    MessageViewModel* item = GetItem(row);
    if (!item)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.remove(item->GetId());
    endRemoveRows();
    delete item;
}

void MessageListViewModel::DeleteMessage(MessageViewModel* message)
{
    if (message)
        RemoveRow(RowOf(message->GetId()));
    EmitListChanged();
}

void MessageListViewModel::DeleteSelectedMessage()
{
    RemoveRow(m_selectedIndex);
    EmitListChanged();
}

void MessageListViewModel::EmitListChanged()
{
    emit SelectedIndexChanged();
    emit unreadMessagesCountChanged();
    emit rowCountChanged();
}

} // namespace Msg
