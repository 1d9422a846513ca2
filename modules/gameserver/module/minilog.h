#pragma once

#include <QPointer>
#include <QString>

namespace gms {

class CMainWidget;

// Feeds log lines to the server window, when there is one.
class MiniLog
{
public:
    void SetLogWidget(CMainWidget* window) { m_window = window; }
    CMainWidget* GetLogWidget() const { return m_window; }
    MiniLog& operator<<(const QString& text);

private:
    QPointer<CMainWidget> m_window;
};

} // namespace gms
