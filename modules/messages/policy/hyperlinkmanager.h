#pragma once

#include <functional>

class QString;
class QUrl;

namespace MessageStorageModule {

// What a click on a link inside a stored message does: open the message list window, switch the
// user level, or open an http, https or mailto link in the system browser.
class HyperLinkManager
{
public:
    struct Actions
    {
        // True when a list window came up.
        std::function<bool()> showMessageList;
        std::function<int()> currentLevel;
        std::function<void(int level)> switchToLevel;
        std::function<bool(const QUrl& url)> openBrowser;
    };

    explicit HyperLinkManager(Actions actions);

    // `link`: the link's own text, as the message gave it. True when the link was handled.
    bool OpenUrl(const QString& link) const;

private:
    Actions m_actions;
};

} // namespace MessageStorageModule
