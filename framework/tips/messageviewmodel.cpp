#include "framework/tips/messageviewmodel.h"

namespace Msg {

MessageViewModel::MessageViewModel(QObject* parent, int id, const QString& header, const QString& body,
    const QString& preview, const QDateTime& time, MessageIconType iconType, MessageType messageType,
    bool read)
    : QObject(parent)
    , m_header(header)
    , m_body(body)
    , m_preview(preview)
    , m_time(time)
    , m_read(read)
    , m_id(id)
    , m_iconType(iconType)
    , m_messageType(messageType)
{
}

MessageViewModel::MessageViewModel(const MessageViewModel& other)
    : QObject(other.parent())
    , m_header(other.m_header)
    , m_body(other.m_body)
    , m_preview(other.m_preview)
    , m_time(other.m_time)
    , m_read(other.m_read)
    , m_isChecked(other.m_isChecked)
    , m_id(other.m_id)
    , m_iconType(other.m_iconType)
    , m_messageType(other.m_messageType)
{
}

MessageViewModel& MessageViewModel::operator=(const MessageViewModel& other)
{
    if (this == &other)
        return *this;
    setParent(other.parent());
    m_header = other.m_header;
    m_body = other.m_body;
    m_preview = other.m_preview;
    m_time = other.m_time;
    m_read = other.m_read;
    m_isChecked = other.m_isChecked;
    m_iconType = other.m_iconType;
    m_messageType = other.m_messageType;
    return *this;
}

QString MessageViewModel::GetTimeString() const
{
    return m_time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

void MessageViewModel::setIsRead(bool read)
{
    if (m_read == read)
        return;
    m_read = read;
    emit isReadChanged();
}

void MessageViewModel::setIsChecked(bool checked)
{
    if (m_isChecked == checked)
        return;
    m_isChecked = checked;
    emit isCheckedChanged();
}

} // namespace Msg
