#pragma once

#include <QWebEnginePage>

namespace MsgGui {

// A message page: it runs no script of its own, reaches no file or remote address from its local
// content and never navigates. A clicked link is reported with the link's own text instead; only
// the load the owner asks for runs.
class MessagePage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit MessagePage(QObject* parent);

    void LoadHtml(const QString& html);

signals:
    void LinkClicked(const QString& link);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    bool m_expectLoad = false;
};

} // namespace MsgGui
