/*
 * Keeps the proxy password out of the serialized properties by swapping it around the base class's
 * own save and load. Save puts a marker or an empty string in the container, lets the base run,
 * then puts the password back. Load lets the base run first and then replaces the marker with the
 * password from the store.
 */
#include "modules/shell/properties/mainpropertymanager.h"

#include "api/mainwindowmessages.h"
#include "framework/levels/settingsserializer.h"
#include "modules/shell/properties/mainmoduleproperties.h"
#include "modules/shell/settings/proxy/proxypasswordstore.h"

#include <QByteArray>
#include <QTimer>

namespace {

using Main = mainshell::MainModuleProperties;

QString Plain(const QString& encoded)
{
    return Main::decodeStr(encoded.toLatin1().constData());
}

// The inverse of Plain, by way of the local 8-bit text: "abc" becomes "YWJj", and Plain turns that
// back into "abc".
QString Encoded(const QString& plain)
{
    return QString::fromLatin1(plain.toLocal8Bit().toBase64());
}

} // namespace

MainPropertyManager::MainPropertyManager(std::shared_ptr<const levels::BasePropertyProviderFactory> factory)
    : levels::PropertyManager(std::move(factory))
{
}

int MainPropertyManager::ProcessTheMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (message != MWI_PROPERTIES_SERIALIZE || !p2 || !GetProvider())
        return PropertyManager::ProcessTheMessage(message, p1, p2);
    return reinterpret_cast<const SerializeType*>(p2)->save ? Save(p1, p2) : Load(p1, p2);
}

int MainPropertyManager::Save(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    levels::PropertyContainer& properties = GetProvider()->GetProperties();
    const QString encoded = properties.GetProperty<QString>(Main::ProxyGroup, Main::ProxyPassword, QString());
    const QString plain = Plain(encoded);
    // Only a confirmed write earns the marker; after a failed one the base saves an empty password
    // and the value lasts just for the session.
    const bool stored = !plain.isEmpty()
        && settings::ProxyPasswordStore::Write(plain) == settings::ProxyPasswordStore::Done;
    if (plain.isEmpty() && m_inStore)
        settings::ProxyPasswordStore::Write(QString());
    m_inStore = stored;
    properties.SetProperty<QString>(
        Main::ProxyGroup, Main::ProxyPassword, stored ? QString::fromLatin1(kInStore) : QString());
    const int answer = PropertyManager::ProcessTheMessage(MWI_PROPERTIES_SERIALIZE, p1, p2);
    // The running program still reads the password from here, so the encoded text returns whatever
    // the base answered.
    properties.SetProperty<QString>(Main::ProxyGroup, Main::ProxyPassword, encoded);
    return answer;
}

int MainPropertyManager::Load(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    const int answer = PropertyManager::ProcessTheMessage(MWI_PROPERTIES_SERIALIZE, p1, p2);
    levels::PropertyContainer& properties = GetProvider()->GetProperties();
    const QString loaded = properties.GetProperty<QString>(Main::ProxyGroup, Main::ProxyPassword, QString());
    if (loaded.isEmpty())
        return answer;
    if (loaded == QLatin1String(kInStore)) {
        // Set even if the read below yields nothing, so a later save with an empty password still
        // clears the store.
        m_inStore = true;
        QString plain;
        settings::ProxyPasswordStore::Read(plain);
        properties.SetProperty<QString>(
            Main::ProxyGroup, Main::ProxyPassword, plain.isEmpty() ? QString() : Encoded(plain));
        return answer;
    }
    // A file of an older version holds the password itself: the next turn of the event loop
    // writes the file again, which moves the password to the store.
    QTimer::singleShot(0, this, [] { levels::SettingsSerializer::Save(true); });
    return answer;
}
