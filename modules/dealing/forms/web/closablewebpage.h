#pragma once

#include <QWebEnginePage>

namespace IdsModule {

// A web page whose script asks to close its window by writing the close command to the
// console (the page then emits windowCloseRequested). Plug-ins are off and certificate errors
// are refused.
class ClosableWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    static const QString m_closeWindowCommand;

    explicit ClosableWebPage(QObject* parent);
    ClosableWebPage(QWebEngineProfile* profile, QObject* parent);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
        const QString& sourceId) override;

private:
    void Setup();
};

} // namespace IdsModule
