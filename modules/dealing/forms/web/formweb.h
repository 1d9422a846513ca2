#pragma once

#include "formwebbrowser.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace Gui {

// A web window opened for a kind of link. The page's own address is asked once more beside
// the view, and that answer's HTTP status is reported (0 when there is none).
class FormWeb : public FormWebBrowser
{
    Q_OBJECT

public:
    using LinkType = unsigned short;

    FormWeb(QWidget* parent, QString const& link, LinkType type);

    LinkType type() const { return m_type; }
    void UpdateLink(QString const& url) override;

signals:
    void httpStatusCoreReceived(Gui::FormWeb* formWeb, int httpStatusCode);

private slots:
    void OnReplyFinished(QNetworkReply* reply);

private:
    LinkType m_type;
    QNetworkAccessManager* m_status = nullptr;
};

} // namespace Gui
