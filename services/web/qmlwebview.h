#pragma once

#include <QQuickItem>
#include <QUrl>

#include <map>

namespace Common {

// A web page or an HTML text in a QML form. Links never navigate the view: a click on an http,
// https or mailto link is reported with linkClicked, and every clicked link, of whatever scheme,
// with its own text as the page wrote it through linkTextClicked. HTML text runs no scripts and
// reaches no local file; a certificate that does not verify fails the load.
class QmlWebView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
    Q_PROPERTY(bool autoLoadImages READ autoLoadImages WRITE setAutoLoadImages)
    Q_PROPERTY(bool localContentCanAccessRemoteUrls READ localContentCanAccessRemoteUrls WRITE
            setLocalContentCanAccessRemoteUrls)
    Q_PROPERTY(
        bool linksIncludedInFocusChain READ linksIncludedInFocusChain WRITE setLinksIncludedInFocusChain)
    Q_PROPERTY(bool isNeedShowContextMenu READ isNeedShowContextMenu WRITE setIsNeedShowContextMenu)
public:
    explicit QmlWebView(QQuickItem* parent = nullptr);

    QString url() const { return m_url; }
    QString html() const { return m_html; }
    bool autoLoadImages() const;
    bool localContentCanAccessRemoteUrls() const;
    bool linksIncludedInFocusChain() const;
    bool isNeedShowContextMenu() const { return m_contextMenu; }

    // The Qt Quick web view inside; null until the form has built the item.
    QQuickItem* GetWebView() const { return m_view; }
    void StopLoadPage();
    // Whether a clicked link may leave the view (http, https, mailto).
    static bool IsOpenableLink(const QUrl& url);
    static void RegisterTypes();

public slots:
    void setUrl(const QString& url);
    void setHtml(const QString& html);
    void setAutoLoadImages(bool autoLoadImages);
    void setLocalContentCanAccessRemoteUrls(bool localContentCanAccessRemoteUrls);
    void setLinksIncludedInFocusChain(bool linksIncludedInFocusChain);
    void setIsNeedShowContextMenu(bool flag);

signals:
    void linkClicked(const QUrl& url);
    void linkTextClicked(const QString& link);
    void linkHovered(const QString& link, const QString& title, const QString& textContent);
    void loadFailed();
    void loadFinished();
    void loadStarted();
    void urlChanged();
    void htmlChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private slots:
    void OnLinkClicked(const QString& link);
    void OnLinkHovered(const QUrl& url);
    void OnLoadStatus(int status);
    void LoadUrl();
    void LoadHtml();

private:
    bool Setting(const char* name, bool defaultValue) const;
    void SetSetting(const char* name, bool value);
    QObject* Settings() const;

    QQuickItem* m_view = nullptr;
    QString m_url;
    QString m_html;
    bool m_contextMenu = false;
    // Set before the view exists; applied when it is built.
    std::map<QByteArray, bool> m_pendingSettings;
};

} // namespace Common
