#pragma once

#include "framework/highlight/messagestorerecords.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Common {
class CSettings;
}

namespace Msg {
class MessageProviderClient;
}

namespace zq_common {

// One watched GUI element: pressed once, it stops its group's highlight and may have the message
// store download an explanatory message.
class HighlightItem : public QObject
{
    Q_OBJECT
public:
    HighlightItem(Msg::MessageProviderClient* client, const QString& name, QObject* object, int index,
        int messageId, MessageType type);

    void ProcessClick();
    void SetClicked(bool);
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    void Connect(const QString& name, QObject* object, int index, int messageId, MessageType type);
    void Save(Common::CSettings& node) const;
    void Load(const Common::CSettings& node);

    bool HasObject() const { return m_connected; }
    QObject* Object() const { return m_object; }
    int Index() const { return m_index; }
    bool IsPressed() const { return m_pressed; }
    bool IsEnabled() const { return m_enabled; }
    QString Name() const { return m_name; }

signals:
    void ButtonPressed(HighlightItem* that);

public slots:
    void onButtonPressed();
    void onCheckButtonClicked(bool);
    void OnCurrentTabChanged(int index);
    void OnItemActivated(int index);

private:
    void ConnectObject();
    bool ConnectSignal(const char* signal, const char* slot);

    // Guarded so that a destroyed element is never disconnected; `m_connected` keeps that an
    // element was registered, which decides whether the item counts and is saved.
    QPointer<QObject> m_object;
    int m_index;
    MessageType m_messageType;
    int m_messageId;
    Msg::MessageProviderClient* m_client;
    bool m_pressed = false;
    bool m_enabled = true;
    bool m_connected = false;
    QString m_name;
};

} // namespace zq_common
