#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <memory>

class CIdsObject;
namespace banner {
class Action;
}
namespace instruments {
class Item;
}

namespace Gui {

// The banner strip of the account side panel: the banner server's picture for the panel's
// session, or the default picture. A click opens the banner's page in the system browser.
class QmlBannerWidget : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY imageSourceChanged)
    Q_PROPERTY(bool showBanner READ getShowBanner WRITE setShowBanner NOTIFY showBannerChanged)
public:
    explicit QmlBannerWidget(QQuickItem* parent = nullptr);
    ~QmlBannerWidget() override;

    // The picture shown: the one given while banners are shown, else the default.
    QString imageSource() const;
    bool getShowBanner() const { return m_showBanner; }
    void setShowBanner(bool show);
    banner::Action* GetAction() const { return m_action.get(); }
    CIdsObject* GetSession() const;

signals:
    void imageSourceChanged();
    void showBannerChanged();

public slots:
    void BannerClicked();
    void SetImage(const QString& path);
    void OnImageSourceChanged(const QString& path);

private slots:
    void OnSystemInited();
    void OnSessionStoped(int);
    void OnQuoteChanged(const instruments::Item* instrument);

protected:
    void componentComplete() override;

private:
    void CreateBanner();
    void GetIdsObjectIfNeed();

    std::unique_ptr<banner::Action> m_action;
    QPointer<CIdsObject> m_session;
    bool m_showBanner = false;
    QString m_imageSource;
};

} // namespace Gui
