/*
 * Lets the settings pages edit copies of the modules' properties instead of the live ones. The
 * constructor finds the module handles, pairs each with its copy and loads them; getters and
 * setters then touch only the copies. Save() first asks the modules to check the copies and writes
 * them back only without a refusal. The main properties travel apart from the other four, because
 * they are reached through the property manager and not by a message.
 */
#include "modules/shell/settings/settingsmodel.h"

#include "framework/api/frameworkmessages.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/properties/mainmoduleproperties.h"
#include "modules/shell/properties/mainpropertymanager.h"

#include <QByteArray>

#include <cstring>

namespace settings {

namespace {

using Main = mainshell::MainModuleProperties;

// Size of the one text buffer that all modules share during a check.
constexpr int kMessageBytes = 1024;

// Gives -1 when the framework module, its send function or the handle is missing. Callers that
// test for 1 thus treat an absent module as one that does not object.
int Send(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction() || !handle)
        return -1;
    return module->GetSendFunction()(handle, message, p1, p2);
}

// Null when any link on the way to the provider is missing. The result points at the live
// container, so writing through it changes the running shell's properties.
levels::PropertyContainer* MainPropertiesOfShell()
{
    CModule* module = GetModule();
    const auto manager = module ? module->GetProvider<MainPropertyManager>() : nullptr;
    return manager && manager->GetProvider() ? &manager->GetProvider()->GetProperties() : nullptr;
}

// Base64 of the text's local 8-bit bytes: "abc" is stored as "YWJj". The matching getters pass the
// stored text through Main::decodeStr.
QString Encoded(const QString& text)
{
    return QString::fromLatin1(text.toLocal8Bit().toBase64());
}

} // namespace

SettingsModel::SettingsModel(QObject* parent)
    : QObject(parent)
{
    // Without a shell context the four handles stay null, Send() skips them, and the getters fall
    // back on their defaults.
    if (ShellContext* shell = ShellContext::Instance()) {
        m_shellInterface = shell->GetEventInterface();
        m_chartInterface = shell->ComponentHandle(ShellContext::Component::Chart);
        m_dealingInterface = shell->ComponentHandle(ShellContext::Component::Dealing);
        m_newsInterface = shell->ComponentHandle(ShellContext::Component::News);
    }
    // Holds addresses of this object's own members, so loading, checking and saving work on the
    // same four pairs. It has to be filled before the load below, which walks it.
    m_modules = { { m_shellInterface, &m_main }, { m_chartInterface, &m_chart },
        { m_dealingInterface, &m_dealing }, { m_newsInterface, &m_news } };
    LoadDataFromModule();
}

void SettingsModel::LoadDataFromModule()
{
    for (const propertyModule& entry : m_modules) {
        levels::PropertyContainer* live = nullptr;
        // The module receives the address of `live` to put a pointer to its container there. If it
        // stays null, the copy is left as it was.
        Send(entry.handle, CORE_GET_PROPERTY_CONTAINER, reinterpret_cast<ZQ_WPARAM>(&live), 0);
        if (live)
            *entry.container = *live;
    }
    if (levels::PropertyContainer* main = MainPropertiesOfShell())
        m_mainProperties = *main;
}

bool SettingsModel::CheckDataInModule(QString& message) const
{
    char buffer[kMessageBytes];
    std::memset(buffer, 0, sizeof buffer);
    bool rejected = false;
    // Only the answer 1 is a refusal; -1 from Send() and other codes count as consent. The loop
    // goes on after a refusal, so each module is asked.
    for (const propertyModule& entry : m_modules)
        if (Send(entry.handle, CORE_CHECK_PROPERTY_CONTAINER, reinterpret_cast<ZQ_WPARAM>(entry.container),
                reinterpret_cast<ZQ_LPARAM>(buffer))
            == 1)
            rejected = true;
    // The main properties are not in the table, so the shell is asked a second time, now about
    // this container.
    if (Send(m_shellInterface, CORE_CHECK_PROPERTY_CONTAINER, reinterpret_cast<ZQ_WPARAM>(&m_mainProperties),
            reinterpret_cast<ZQ_LPARAM>(buffer))
        == 1)
        rejected = true;
    if (rejected) {
        // Guarantees an end to the text even if a module filled all 1024 bytes.
        buffer[kMessageBytes - 1] = '\0';
        message = QString::fromLocal8Bit(buffer);
    }
    return rejected;
}

// Writes without checking; Save() is the path that checks first.
void SettingsModel::SaveDataToModule() const
{
    // The shell's own 3225 announces the proxy: its main properties must be in place first.
    if (levels::PropertyContainer* main = MainPropertiesOfShell())
        *main = m_mainProperties;
    for (const propertyModule& entry : m_modules)
        Send(entry.handle, CORE_SET_PROPERTY_CONTAINER, reinterpret_cast<ZQ_WPARAM>(entry.container), 0);
}

// `message` is written only on refusal. Nothing here resets the copies then, so the user can
// correct a value and save again.
bool SettingsModel::Save(QString* message)
{
    QString text;
    if (CheckDataInModule(text)) {
        if (message)
            *message = text;
        return false;
    }
    SaveDataToModule();
    return true;
}

bool SettingsModel::SetChanged(levels::PropertyContainer& container, int group, int id, bool value)
{
    // A property that does not exist yet counts as changed, so choosing the default value still
    // stores it. The fallback is the opposite of `value`: should it ever come back, the comparison
    // fails and the value is stored.
    if (container.IsExist(group, id) && container.GetProperty<bool>(group, id, !value) == value)
        return false;
    container.SetProperty<bool>(group, id, value);
    return true;
}

bool SettingsModel::getShowDepositSize() const
{
    return m_dealing.GetProperty<bool>(0, 0, true);
}

void SettingsModel::setShowDepositSize(bool value)
{
    SetChanged(m_dealing, 0, 0, value);
}

bool SettingsModel::getShowLogin() const
{
    return m_dealing.GetProperty<bool>(0, 1, true);
}

void SettingsModel::setShowLogin(bool value)
{
    SetChanged(m_dealing, 0, 1, value);
}

bool SettingsModel::getSaveLogin() const
{
    // Lives in the main properties, while its neighbours (0, 1) and (0, 3) live in the dealing
    // copy.
    return m_mainProperties.GetProperty<bool>(0, 2, true);
}

void SettingsModel::setSaveLogin(bool value)
{
    // Writing the value already held emits nothing, so a binding that writes back what it read
    // does not trigger itself again.
    if (SetChanged(m_mainProperties, 0, 2, value))
        emit saveLoginChanged();
}

bool SettingsModel::getSavePassword() const
{
    return m_dealing.GetProperty<bool>(0, 3, true);
}

void SettingsModel::setSavePassword(bool value)
{
    SetChanged(m_dealing, 0, 3, value);
}

QString SettingsModel::getNewsLanguage() const
{
    // Without a stored choice the reader gets the literal word "default", not an empty text.
    return m_news.GetProperty<QString>(1, 1, QStringLiteral("default"));
}

void SettingsModel::setNewsLanguage(const QString& value)
{
    m_news.SetProperty<QString>(1, 1, value);
}

bool SettingsModel::getShowAllNews() const
{
    return m_news.GetProperty<bool>(1, 0, true);
}

void SettingsModel::setShowAllNews(bool value)
{
    m_news.SetProperty<bool>(1, 0, value);
}

bool SettingsModel::getNewsUseMathematics() const
{
    return m_news.GetProperty<bool>(1, 2, false);
}

void SettingsModel::setNewsUseMathematics(bool value)
{
    m_news.SetProperty<bool>(1, 2, value);
}

bool SettingsModel::getShowBanners() const
{
    return m_dealing.GetProperty<bool>(2, 1, true);
}

void SettingsModel::setShowBanners(bool value)
{
    m_dealing.SetProperty<bool>(2, 1, value);
}

bool SettingsModel::getShowHints() const
{
    // Group 2 is spread over two containers: hints are in the shell's copy, banners (2, 1) and
    // sounds (2, 3) in the dealing copy. The container matters as much as the numbers.
    return m_main.GetProperty<bool>(2, 2, true);
}

void SettingsModel::setShowHints(bool value)
{
    m_main.SetProperty<bool>(2, 2, value);
}

bool SettingsModel::getPlaySounds() const
{
    return m_dealing.GetProperty<bool>(2, 3, true);
}

void SettingsModel::setPlaySounds(bool value)
{
    SetChanged(m_dealing, 2, 3, value);
}

bool SettingsModel::getUseProxy() const
{
    return m_mainProperties.GetProperty<bool>(Main::ProxyGroup, Main::UseProxy, false);
}

void SettingsModel::setUseProxy(bool value)
{
    m_mainProperties.SetProperty<bool>(Main::ProxyGroup, Main::UseProxy, value);
}

QString SettingsModel::getProxyAddress() const
{
    return m_mainProperties.GetProperty<QString>(Main::ProxyGroup, Main::ProxyAddress, QString());
}

void SettingsModel::setProxyAddress(const QString& value)
{
    m_mainProperties.SetProperty<QString>(Main::ProxyGroup, Main::ProxyAddress, value);
}

QString SettingsModel::getProxyPort() const
{
    // Held as a number but offered as text for an input field; 3128 when never stored.
    return QString::number(m_mainProperties.GetProperty<int>(Main::ProxyGroup, Main::ProxyPort, 3128));
}

void SettingsModel::setProxyPort(const QString& value)
{
    // Text that is not wholly a decimal number becomes 0: "8080" stores 8080, "80a" stores 0.
    m_mainProperties.SetProperty<int>(Main::ProxyGroup, Main::ProxyPort, value.toInt(nullptr, 10));
}

QString SettingsModel::getProxyUser() const
{
    // Encoded text is plain ASCII, so Latin-1 loses nothing. The temporary byte array lives until
    // the whole expression ends, which keeps the pointer valid during the call.
    return Main::decodeStr(m_mainProperties.GetProperty<QString>(Main::ProxyGroup, Main::ProxyUser, QString())
                               .toLatin1()
                               .constData());
}

void SettingsModel::setProxyUser(const QString& value)
{
    m_mainProperties.SetProperty<QString>(Main::ProxyGroup, Main::ProxyUser, Encoded(value));
}

QString SettingsModel::getProxyPassword() const
{
    return Main::decodeStr(
        m_mainProperties.GetProperty<QString>(Main::ProxyGroup, Main::ProxyPassword, QString())
            .toLatin1()
            .constData());
}

void SettingsModel::setProxyPassword(const QString& value)
{
    m_mainProperties.SetProperty<QString>(Main::ProxyGroup, Main::ProxyPassword, Encoded(value));
}

QString SettingsModel::getProxyTestTime() const
{
    // Reads 10 when never stored; an entry that is not a number was stored as 0 and reads "0".
    return QString::number(m_mainProperties.GetProperty<int>(Main::ProxyGroup, Main::ProxyTestTime, 10));
}

void SettingsModel::setProxyTestTime(const QString& value)
{
    m_mainProperties.SetProperty<int>(Main::ProxyGroup, Main::ProxyTestTime, value.toInt(nullptr, 10));
}

bool SettingsModel::getShowGraphIndicatorsPanel() const
{
    return m_chart.GetProperty<bool>(6, 0, true);
}

void SettingsModel::setShowGraphIndicatorsPanel(bool value)
{
    m_chart.SetProperty<bool>(6, 0, value);
}

bool SettingsModel::getShowLevelsLimits() const
{
    return m_chart.GetProperty<bool>(6, 1, true);
}

void SettingsModel::setShowLevelsLimits(bool value)
{
    m_chart.SetProperty<bool>(6, 1, value);
}

bool SettingsModel::getShowCurrentPriceLine() const
{
    // Off when never stored, unlike the other two chart options of group 6, which default to on.
    return m_chart.GetProperty<bool>(6, 2, false);
}

void SettingsModel::setShowCurrentPriceLine(bool value)
{
    m_chart.SetProperty<bool>(6, 2, value);
}

} // namespace settings
