#pragma once

#include "framework/tips/baselistmodel.h"
#include "framework/tips/messageviewmodel.h"

namespace Msg {

// The stored messages of a list, newest first, with the selected row.
class MessageListViewModel : public BaseListModel<MessageViewModel>
{
    Q_OBJECT
    Q_PROPERTY(int SelectedIndex READ GetSelectedIndex WRITE SetSelectedIndex NOTIFY SelectedIndexChanged)
    Q_PROPERTY(Msg::MessageViewModel* SelectedMessage READ GetSelectedMessage NOTIFY SelectedIndexChanged)
    Q_PROPERTY(int RowCount READ GetRowCount NOTIFY rowCountChanged)
    Q_PROPERTY(QString SelectedMessageHeader READ GetSelectedMessageHeader NOTIFY SelectedIndexChanged)
    Q_PROPERTY(QString SelectedMessageBody READ GetSelectedMessageBody NOTIFY SelectedIndexChanged)
public:
    explicit MessageListViewModel(QObject* parent = nullptr);

    int GetSelectedIndex() const { return m_selectedIndex; }
    void SetSelectedIndex(int index);
    MessageViewModel* GetSelectedMessage() const;
    QString GetSelectedMessageHeader() const;
    QString GetSelectedMessageBody() const;
    int GetRowCount() const { return rowCount(); }

    MessageViewModel* GetMessage(int id) const;
    int GetUnreadMessagesCount() const;
    void SetChecked(int id, bool checked);
    void SetMessageRead(const MessageViewModel& message);
    void AddMessage(const MessageViewModel& message);
    void DeleteMessage(MessageViewModel* message);
    void DeleteSelectedMessage();

public slots:
    bool SetItemHeight(int itemIndex, int itemHeight);
    int GetItemHeight(int itemIndex) const;

signals:
    void SelectedIndexChanged();
    void unreadMessagesCountChanged();
    void rowCountChanged();

private:
    void RemoveRow(int row);
    void EmitListChanged();

    int m_selectedIndex = 0;
};

} // namespace Msg
