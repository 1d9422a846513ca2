#pragma once

#include <QTextBrowser>

namespace Gui {

// A read-only text browser whose text cannot be selected; its links open in the system browser.
class TextBrowserNoSelection : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TextBrowserNoSelection(QWidget* parent = nullptr);

    void SetOpenLinks(bool open) { m_openLinks = open; }
    bool GetOpenLinks() const { return m_openLinks; }

signals:
    void LinkClicked(const QUrl& url);

public slots:
    virtual void MyLinkClicked(const QUrl& url);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_openLinks = true;
};

} // namespace Gui
