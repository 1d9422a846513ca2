#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QDialog;
class QObject;
class QWidget;
namespace ids {
class CIdsBase;
}
namespace Command {
class ICommand;
}

namespace Gui {

class FormWeb;

// An address that may be sent an account's login and password: HTTPS, or HTTP to this machine.
inline bool IsAddressForSecrets(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString host = url.host();
    const bool local = host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost")
        || host == QLatin1String("::1");
    return url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && local);
}

// A web window of a link kind as the dealing desk sees it. The web library alone links the web
// engine; the desk maps it when the first page shows and reaches its windows only through these.
class WebWindow
{
public:
    virtual QDialog* Dialog() = 0;
    // The window itself, as its status signal names it.
    virtual FormWeb* Form() = 0;
    virtual unsigned short type() const = 0;
    virtual void UpdateLink(QString const& url) = 0;
    virtual void StopLoadPage() = 0;

protected:
    ~WebWindow() = default;
};

// The registration or conversion page's window.
class RegistrationWindow
{
public:
    virtual QDialog* Dialog() = 0;
    // The login and password go in the body of a POST to the registration address, and only when
    // that address may take them (IsAddressForSecrets); otherwise nothing is loaded.
    virtual void ShowRegistrationPage(QString const& login, QString const& password) = 0;
    virtual Command::ICommand* GetCommand() const = 0;
    virtual QString GetLogin() const = 0;
    virtual QString GetPassword() const = 0;
    // The texts of the error the dealing window shows when the page loses its connection.
    virtual void SetLostConnectionTexts(QString const& text, QString const& title) = 0;

protected:
    ~RegistrationWindow() = default;
};

// The web library's one entry: it makes the windows. Each window is a dialog its caller owns.
class WebWindows
{
public:
    // How pages meant for the system browser are opened (http, https and mailto only).
    virtual void SetBrowser(std::function<bool(QString const&)> open) = 0;
    virtual WebWindow* CreateFormWeb(QWidget* parent, QString const& link, unsigned short type) = 0;
    // window receives the lost-connection error event; it may be null.
    virtual RegistrationWindow* CreateAccountConverting(QWidget* parent, ids::CIdsBase* session,
        QString const& registrationAddress, Command::ICommand* command, QObject* window)
        = 0;

protected:
    ~WebWindows() = default;
};

} // namespace Gui

// The exported function of the web library that answers its WebWindows.
#define ZQ_WEB_WINDOWS_ENTRY "ZqWebWindows"
using ZqWebWindowsEntry = Gui::WebWindows* (*)();
