/*
 * Turns the differing press signals of GUI elements into the single signal ButtonPressed.
 * ConnectObject chooses by object name or class which signals to listen to, and the slots lead to
 * ProcessClick, which records the press and emits. Connect moves the item to another element but
 * leaves the pressed state alone, so an item loaded first and given its element later still knows
 * that it was pressed.
 */
#include "framework/highlight/highlightitem.h"

#include "common/settings/csettings.h"
#include "framework/highlight/messageproviderclient.h"

#include <QMetaObject>

namespace zq_common {

namespace {

QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

HighlightItem::HighlightItem(Msg::MessageProviderClient* client, const QString& name, QObject* object,
    int index, int messageId, MessageType type)
    : m_object(object)
    , m_index(index)
    , m_messageType(type)
    , m_messageId(messageId)
    , m_client(client)
    , m_connected(object != nullptr)
    , m_name(name)
{
    ConnectObject();
}

void HighlightItem::ProcessClick()
{
    // The flag is saved, so the message is requested on the first press only, even across
    // restarts. The signal below is emitted on every press.
    if (!m_pressed) {
        m_pressed = true;
        if (m_messageId != -1 && m_messageType != MessageTypeNone && m_client)
            m_client->Load(m_messageId, m_messageType);
    }
    emit ButtonPressed(this);
}

void HighlightItem::SetClicked(bool)
{
    ProcessClick();
}

void HighlightItem::onButtonPressed()
{
    ProcessClick();
}

void HighlightItem::onCheckButtonClicked(bool)
{
    ProcessClick();
}

void HighlightItem::OnCurrentTabChanged(int index)
{
    // An index of -1 names no entry and never matches; an item registered with index 2 reacts when
    // entry 2 is chosen and ignores the others.
    if (m_index != -1 && m_index == index)
        ProcessClick();
}

void HighlightItem::OnItemActivated(int index)
{
    if (m_index != -1 && m_index == index)
        ProcessClick();
}

void HighlightItem::Connect(const QString& name, QObject* object, int index, int messageId, MessageType type)
{
    // Drops only the connections from the old element to this item; without this, presses of the
    // old element would still count. The guarded pointer is null if that element has been
    // destroyed.
    if (m_object)
        QObject::disconnect(m_object, nullptr, this, nullptr);
    m_name = name;
    m_object = object;
    m_connected = object != nullptr;
    m_index = index;
    m_messageId = messageId;
    m_messageType = type;
    ConnectObject();
}

bool HighlightItem::ConnectSignal(const char* signal, const char* slot)
{
    // An element without the signal is left alone rather than warned about at run time.
    const QByteArray normalized = QMetaObject::normalizedSignature(signal);
    if (m_object->metaObject()->indexOfSignal(normalized.constData()) < 0)
        return false;
    // The prefixes are the codes that Qt's SIGNAL and SLOT macros put before a signature: 2 for a
    // signal, 1 for a slot. The slot text is not normalized here, so callers must pass it without
    // spaces.
    const QByteArray signalName = QByteArray("2") + normalized;
    const QByteArray slotName = QByteArray("1") + slot;
    // A unique connection is refused if it already exists, so one signal cannot call the same slot
    // twice.
    return QObject::connect(
        m_object, signalName.constData(), this, slotName.constData(), Qt::UniqueConnection);
}

// The first matching branch wins, so the order matters: the two object names come before any class
// test, and Gui::BaseComboBox comes before QComboBox. An element that matches no branch stays
// registered but reports no presses.
void HighlightItem::ConnectObject()
{
    if (!m_object)
        return;
    // The exact class name, unlike inherits(), which also accepts base classes. Types defined in
    // QML get generated names with a suffix, hence the contains() tests below.
    const QString className = QString::fromLatin1(m_object->metaObject()->className());
    if (m_object->objectName() == QLatin1String("tableWidget")) {
        ConnectSignal("pressed()", "onButtonPressed()");
    } else if (m_object->objectName() == QLatin1String("timeframeModel")) {
        ConnectSignal("TimeframeChanged()", "onButtonPressed()");
    } else if (m_object->inherits("Gui::BaseComboBox")) {
        ConnectSignal("Activated(int)", "OnItemActivated(int)");
    } else if (m_object->inherits("QAbstractButton")) {
        ConnectSignal("pressed()", "onButtonPressed()");
    } else if (m_object->inherits("QQuickItem")) {
        // QML items: the button kinds by their type names.
        if (className.contains(QLatin1String("ImageButton"))
            || className.contains(QLatin1String("ButtonTab"))) {
            ConnectSignal("clicked()", "onButtonPressed()");
        } else if (className.contains(QLatin1String("SelectIndicatorButton"))) {
            ConnectSignal("showMenu(int,int)", "onButtonPressed()");
        } else if (className.contains(QLatin1String("IconTextComboButton"))
            || className.contains(QLatin1String("BaseComboBox"))) {
            // One user action may raise several of these signals. Each reaches ProcessClick, but
            // its pressed flag keeps the message from being requested again.
            ConnectSignal("clicked()", "onButtonPressed()");
            ConnectSignal("rightPartClicked()", "onButtonPressed()");
            ConnectSignal("pressed()", "onButtonPressed()");
        } else if (className.contains(QLatin1String("QQuickItem"))) {
            ConnectSignal("clicked()", "onButtonPressed()");
        } else {
            ConnectSignal("clicked(bool)", "onButtonPressed()");
        }
    } else if (m_object->inherits("QQuickWidget")) {
        ConnectSignal("clicked()", "onButtonPressed()");
    } else if (m_object->inherits("QTabBar")) {
        ConnectSignal("currentChanged(int)", "OnCurrentTabChanged(int)");
    } else if (m_object->inherits("QComboBox")) {
        ConnectSignal("activated(int)", "OnItemActivated(int)");
    }
}

void HighlightItem::Save(Common::CSettings& node) const
{
    node.SetAttribute(QStringLiteral("pressed"), BoolText(m_pressed));
    node.SetAttribute(QStringLiteral("name"), m_name);
}

void HighlightItem::Load(const Common::CSettings& node)
{
    // A missing attribute leaves the present value in place, so a placeholder without a stored
    // state stays unpressed.
    if (node.IsAttribute(QStringLiteral("pressed")))
        m_pressed = node.GetAttribute(QStringLiteral("pressed")) == QLatin1String("true");
    if (node.IsAttribute(QStringLiteral("name")))
        m_name = node.GetAttribute(QStringLiteral("name"));
}

} // namespace zq_common
