#pragma once

#include "framework/highlight/messagestorerecords.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Msg {

// One stored message as QML sees it: a copy of the store's data; changing it changes nothing in
// the store.
class MessageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Header READ GetHeader CONSTANT)
    Q_PROPERTY(QString Body READ GetBody CONSTANT)
    Q_PROPERTY(QString Preview READ GetPreview CONSTANT)
    Q_PROPERTY(QDateTime time READ GetTime CONSTANT)
    Q_PROPERTY(QString timeString READ GetTimeString CONSTANT)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(bool read READ IsRead WRITE setIsRead NOTIFY isReadChanged)
    Q_PROPERTY(bool isChecked READ IsChecked WRITE setIsChecked NOTIFY isCheckedChanged)
    Q_PROPERTY(int iconType READ GetIconTypeValue CONSTANT)
    Q_PROPERTY(int ID READ GetId CONSTANT)
public:
    MessageViewModel(QObject* parent, int id, const QString& header, const QString& body,
        const QString& preview, const QDateTime& time, MessageIconType iconType, MessageType messageType,
        bool read);
    // The copy keeps the source's parent and every field but the item height.
    MessageViewModel(const MessageViewModel& other);
    // Everything but the id and the item height.
    MessageViewModel& operator=(const MessageViewModel& other);

    bool operator==(const MessageViewModel& other) const { return m_id == other.m_id; }

    QString GetHeader() const { return m_header; }
    QString GetBody() const { return m_body; }
    QString GetPreview() const { return m_preview; }
    QDateTime GetTime() const { return m_time; }
    QString GetTimeString() const;
    int itemHeight() const { return m_itemHeight; }
    bool IsRead() const { return m_read; }
    bool IsChecked() const { return m_isChecked; }
    MessageIconType GetIconType() const { return m_iconType; }
    int GetIconTypeValue() const { return m_iconType; }
    MessageType GetMessageType() const { return m_messageType; }
    int GetId() const { return m_id; }

    void setIsRead(bool read);
    void setIsChecked(bool checked);

public slots:
    void setItemHeight(int height) { m_itemHeight = height; }

signals:
    void isReadChanged();
    void isCheckedChanged();

private:
    QString m_header;
    QString m_body;
    QString m_preview;
    QDateTime m_time;
    bool m_read = false;
    bool m_isChecked = false;
    int m_id = 0;
    int m_itemHeight = 0;
    MessageIconType m_iconType = NoIcon;
    MessageType m_messageType = MessageTypeNone;
};

} // namespace Msg
