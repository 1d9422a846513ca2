#pragma once

#include "formwebbrowser.h"
#include "webwindows.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace Gui {

// A web window opened for a kind of link. The page's own address is asked once more beside
// the view, and that answer's HTTP status is reported (0 when there is none).
class FormWeb : public FormWebBrowser, public WebWindow
{
    Q_OBJECT

public:
    using LinkType = unsigned short;

    FormWeb(QWidget* parent, QString const& link, LinkType type);

    LinkType type() const override { return m_type; }
    void UpdateLink(QString const& url) override;
    QDialog* Dialog() override { return this; }
    FormWeb* Form() override { return this; }
    void StopLoadPage() override { FormWebBrowser::StopLoadPage(); }

signals:
    void httpStatusCoreReceived(Gui::FormWeb* formWeb, int httpStatusCode);

private slots:
    void OnReplyFinished(QNetworkReply* reply);

private:
    LinkType m_type;
    QNetworkAccessManager* m_status = nullptr;
};

} // namespace Gui
