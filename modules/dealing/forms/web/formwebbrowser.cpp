/*
 * A dialog that holds an animated label and a web view in one layout and shows one of them at a
 * time. UpdateLink shows the animation and starts the load; the view's loadFinished brings the
 * page forward. The constructor loads nothing and ignores its link.
 */
#include "formwebbrowser.h"

#include "closablewebpagewithpartiallylinkdelegation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace Gui {

FormWebBrowser::FormWebBrowser(QWidget* parent, QString const&)
    : QDialog(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_movie = new QMovie(QStringLiteral(":/wait.gif"), QByteArray(), this);
    m_label->setMovie(m_movie);
    layout->addWidget(m_label);
    m_profile = new QWebEngineProfile(this);
    m_view = new QWebEngineView(this);
    // Hidden explicitly, so IsWaiting is true from the start.
    m_view->hide();
    layout->addWidget(m_view);
    // The page is a child of the view, so the destructor's delete of the view takes the page with
    // it.
    SetWebPage(new IdsModule::ClosableWebPageWithPartiallyLinkDelegation(m_profile, m_view));
    connect(m_view, &QWebEngineView::loadFinished, this, &FormWebBrowser::OnLoadFinished);
}

FormWebBrowser::~FormWebBrowser()
{
    // The page goes before the profile it runs in.
    delete m_view;
}

void FormWebBrowser::SetWebPage(QWebEnginePage* page)
{
    if (!page)
        return;
    m_view->setPage(page);
    if (auto* closable = qobject_cast<IdsModule::ClosableWebPage*>(page))
        connect(closable, &QWebEnginePage::windowCloseRequested, this, &QDialog::reject);
}

void FormWebBrowser::OpenLink(QString const& url)
{
    m_view->load(QUrl(url));
}

void FormWebBrowser::UpdateLink(QString const& url)
{
    ShowWebView(false);
    OpenLink(url);
}

void FormWebBrowser::ShowWebView(bool show)
{
    m_label->setVisible(!show);
    if (show)
        m_movie->stop();
    else
        m_movie->start();
    m_view->setVisible(show);
}

bool FormWebBrowser::IsWaiting() const
{
    // isHidden reads the view's own flag, so the answer holds even while the dialog is not on
    // screen.
    return m_view->isHidden();
}

void FormWebBrowser::StopLoadPage()
{
    m_view->stop();
}

void FormWebBrowser::LinkClicked(QUrl const& url)
{
    m_view->load(url);
}

void FormWebBrowser::OnLoadFinished(bool)
{
    // The result is ignored: a failed load also ends the waiting.
    ShowWebView(true);
}

} // namespace Gui
