#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QMovie;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace Gui {

// A window of its own for a web page: a wait animation until the page has loaded, then the
// page. Links to the page's host open in the same window, others in the system browser. The
// page runs in a profile of its own that keeps nothing on disk.
class FormWebBrowser : public QDialog
{
    Q_OBJECT

public:
    FormWebBrowser(QWidget* parent, QString const& link);
    ~FormWebBrowser() override;

    QWebEngineView* GetWebView() const { return m_view; }
    QWebEngineProfile* GetProfile() const { return m_profile; }
    void OpenLink(QString const& url);
    virtual void UpdateLink(QString const& url);
    void ShowWebView(bool show);
    void SetWebPage(QWebEnginePage* page);
    void StopLoadPage();
    // True while the wait animation stands in for the page.
    bool IsWaiting() const;

private slots:
    void LinkClicked(QUrl const& url);
    void OnLoadFinished(bool ok);

private:
    QLabel* m_label = nullptr;
    QMovie* m_movie = nullptr;
    QWebEngineProfile* m_profile = nullptr;
    QWebEngineView* m_view = nullptr;
};

} // namespace Gui
