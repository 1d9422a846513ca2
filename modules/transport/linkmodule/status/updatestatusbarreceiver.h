#pragma once

// Lives on the GUI thread and forwards the clients' loading-indicator reports to the main window.

#include <QObject>
#include <functional>

struct mwiUpdateStatusBar;

namespace Transport {

class UpdateStatusBarReceiver : public QObject
{
public:
    typedef std::function<void(const mwiUpdateStatusBar&)> Forward;

    explicit UpdateStatusBarReceiver(Forward forward);

protected:
    void customEvent(QEvent* event) override;

private:
    Forward m_forward;
};

} // namespace Transport
