/*
 * Posts a login and password to the registration page in the web view and sends the same request
 * through m_replies, because the confirmation is read from answer headers. Later address changes
 * on the registration host are asked again with a GET. Every reply then passes through the error
 * check, the confirmation check and the cookie copy, in that order. m_posted links the two paths:
 * it keeps the view's arrival at the posted page from causing another request.
 */
#include "formdemoaccountconverting.h"

#include "modules/dealing/forms/messages/dealingmessagestatus.h"
#include "modules/dealing/link/events/errorevent.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QWebEngineCookieStore>
#include <QWebEngineHttpRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace Gui {

const QByteArray FormDemoAccountConverting::kConfirmHeader = QByteArrayLiteral("X-Form-State");
const QByteArray FormDemoAccountConverting::kConfirmValue = QByteArrayLiteral("Confirm");

FormDemoAccountConverting::FormDemoAccountConverting(QWidget* parent, ids::CIdsBase* session,
    QString const& registrationAddress, Command::ICommand* command, QObject* window)
    : FormWebBrowser(parent, registrationAddress)
    , m_session(session)
    , m_window(window)
    , m_registrationAddress(registrationAddress)
    , m_command(command)
    , m_replies(new QNetworkAccessManager(this))
{
    // This manager does not follow redirects, so it does not carry the posted body on to another
    // address. The headers read are those of the redirect answer itself; the view's move to the
    // target comes in through OnUrlChanged.
    m_replies->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QWebEngineView* view = GetWebView();
    connect(view, &QWebEngineView::loadStarted, this, &FormDemoAccountConverting::OnLoadStarted);
    connect(view, &QWebEngineView::loadFinished, this, &FormDemoAccountConverting::OnLoadFinished);
    connect(view, &QWebEngineView::urlChanged, this, &FormDemoAccountConverting::OnUrlChanged);
    connect(view->page(), &QWebEnginePage::windowCloseRequested, this,
        &FormDemoAccountConverting::OnWindowCloseRequested);
    connect(m_replies, &QNetworkAccessManager::finished, this, &FormDemoAccountConverting::OnReplyFinished);
    resize(800, 600);
}

void FormDemoAccountConverting::ShowRegistrationPage(QString const& login, QString const& password)
{
    // Strict parsing makes a malformed address invalid, which the check below refuses. The return
    // comes before the members are set, so GetLogin and GetPassword do not pick up refused values.
    const QUrl url(m_registrationAddress, QUrl::StrictMode);
    if (!IsAddressForSecrets(url))
        return;
    m_login = login;
    m_password = password;
    // The form fields the page reads, percent-encoded; the address keeps its own query.
    QUrlQuery fields;
    // Encoded beforehand because QUrlQuery leaves a plain "+" as it is, and a form decoder reads
    // that as a space. For example, "p@ss#1+" becomes "p%40ss%231%2B".
    fields.addQueryItem(QStringLiteral("login"), QString::fromLatin1(QUrl::toPercentEncoding(login)));
    fields.addQueryItem(QStringLiteral("password"), QString::fromLatin1(QUrl::toPercentEncoding(password)));
    const QByteArray body = fields.toString(QUrl::FullyEncoded).toLatin1();
    ShowWebView(false);
    QWebEngineHttpRequest page(url, QWebEngineHttpRequest::Post);
    page.setHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded"));
    page.setPostData(body);
    // Set before the load starts, so the urlChanged that follows finds it.
    m_posted = url;
    GetWebView()->load(page);
    // The same request beside the view, whose answer's headers the view does not show.
    QNetworkRequest request(url);
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    m_replies->post(request, body);
}

void FormDemoAccountConverting::SetLostConnectionTexts(QString const& text, QString const& title)
{
    m_lostText = text;
    m_lostTitle = title;
}

void FormDemoAccountConverting::OnLoadStarted()
{
    // Runs for each load of the view, so following a link inside the page also brings back the
    // wait animation, which the base class does only in UpdateLink.
    ShowWebView(false);
}

void FormDemoAccountConverting::OnLoadFinished(bool)
{
    ShowWebView(true);
}

void FormDemoAccountConverting::OnWindowCloseRequested()
{
    reject();
}

void FormDemoAccountConverting::OnUrlChanged(QUrl const& url)
{
    // The posted page was asked beside the view already.
    if (!m_posted.isEmpty() && url == m_posted) {
        // Matched once only: if the view comes back to this address later, it is asked with a GET
        // like other pages.
        m_posted.clear();
        return;
    }
    // Only pages of the registration host are asked again; only their answers count.
    if (url.isEmpty() || url.host() != QUrl(m_registrationAddress).host())
        return;
    m_replies->get(QNetworkRequest(url));
}

void FormDemoAccountConverting::OnReplyFinished(QNetworkReply* reply)
{
    if (!reply)
        return;
    // Deletion is deferred because this runs inside the manager's signal and the checks below
    // still read the reply.
    reply->deleteLater();
    CheckNetworkError(reply);
    CheckConfirmState(reply);
    SetCookies(reply);
}

bool FormDemoAccountConverting::IsFatalNetworkError(QNetworkReply* reply)
{
    if (!reply || !reply->isFinished())
        return false;
    switch (reply->error()) {
    // These outcomes leave the window open. An HTTP 404 arrives as ContentNotFoundError and is
    // tolerated, while a 500 falls to the default and ends the registration.
    case QNetworkReply::NoError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
        return false;
    default:
        return true;
    }
}

void FormDemoAccountConverting::CheckNetworkError(QNetworkReply* reply)
{
    if (!IsFatalNetworkError(reply))
        return;
    // The QPointer turns null once the window is destroyed, and then no event is posted. The event
    // is on the heap because postEvent takes ownership of it.
    if (m_window)
        QCoreApplication::postEvent(m_window,
            new events::ErrorEvent(
                events::ErrorEvent::ErrorDialogType, m_lostText, m_lostTitle, -126, Error));
    reject();
}

void FormDemoAccountConverting::CheckConfirmState(QNetworkReply* reply)
{
    if (!reply->hasRawHeader(kConfirmHeader))
        return;
    QByteArray value = reply->rawHeader(kConfirmHeader);
    // Anything from the first zero byte on is dropped, so "Confirm" followed by a zero byte still
    // matches. The comparison is case-sensitive.
    const int zero = value.indexOf('\0');
    if (zero >= 0)
        value.truncate(zero);
    if (value == kConfirmValue)
        emit ConvertToDemoCompletedSuccessfully();
}

void FormDemoAccountConverting::SetCookies(QNetworkReply* reply)
{
    const auto cookies = reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    QWebEngineCookieStore* store = GetProfile()->cookieStore();
    for (QNetworkCookie cookie : cookies) {
        // Kept for this run only.
        cookie.setExpirationDate(QDateTime());
        // The registration address is the origin for cookies of every reply, whichever page was
        // asked. Without an expiration date they are session cookies.
        store->setCookie(cookie, QUrl(m_registrationAddress));
    }
}

} // namespace Gui
