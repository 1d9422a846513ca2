#pragma once

#include <QQuickItem>
#include <QString>

namespace Gui {

// The banner strip of the account side panel: the picture it is given, or its default picture.
// The banner server's rotation and click pages are not part of this item.
class QmlBannerWidget : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY imageSourceChanged)
    Q_PROPERTY(bool showBanner READ getShowBanner WRITE setShowBanner NOTIFY showBannerChanged)
public:
    explicit QmlBannerWidget(QQuickItem* parent = nullptr);

    // The picture shown: the one given while banners are shown, else the default.
    QString imageSource() const;
    bool getShowBanner() const { return m_showBanner; }
    void setShowBanner(bool show);

signals:
    void imageSourceChanged();
    void showBannerChanged();

public slots:
    void BannerClicked();
    void SetImage(const QString& path);
    void OnImageSourceChanged(const QString& path);

private:
    bool m_showBanner = false;
    QString m_imageSource;
};

} // namespace Gui
