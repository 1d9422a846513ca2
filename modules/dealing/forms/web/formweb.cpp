/*
 * Loads a link in the view and asks the same address again through its own network manager, only
 * to emit the HTTP status. The constructor already starts both, and each UpdateLink repeats them.
 */
#include "formweb.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Gui {

FormWeb::FormWeb(QWidget* parent, QString const& link, LinkType type)
    : FormWebBrowser(parent, link)
    , m_type(type)
    , m_status(new QNetworkAccessManager(this))
{
    // A redirect is reported with its own status, such as 302, not the target's.
    m_status->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    connect(m_status, &QNetworkAccessManager::finished, this, &FormWeb::OnReplyFinished);
    UpdateLink(link);
}

void FormWeb::UpdateLink(QString const& url)
{
    FormWebBrowser::UpdateLink(url);
    m_status->get(QNetworkRequest(QUrl(url)));
}

void FormWeb::OnReplyFinished(QNetworkReply* reply)
{
    if (!reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    emit httpStatusCoreReceived(this, status);
}

} // namespace Gui
