#include "modules/dealing/frontend/sidepanel/qmlbannerwidget.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/link/idsmoduleservices.h"

#include <QUrl>

namespace Gui {

namespace {

const QString kDefaultImage = QStringLiteral("qrc:/Logo.jpg");

} // namespace

QmlBannerWidget::QmlBannerWidget(QQuickItem* parent)
    : QQuickItem(parent)
    , m_showBanner(ids::IdsModuleServices::CompanyType() == 0)
    , m_imageSource(kDefaultImage)
{
}

QString QmlBannerWidget::imageSource() const
{
    return m_showBanner ? m_imageSource : kDefaultImage;
}

void QmlBannerWidget::setShowBanner(bool show)
{
    if (m_showBanner == show || ids::IdsModuleServices::CompanyType() != 0)
        return;
    m_showBanner = show;
    emit showBannerChanged();
    emit imageSourceChanged();
}

void QmlBannerWidget::OnImageSourceChanged(const QString& path)
{
    // A resource stays as it is; a file becomes a file URL the image element can open.
    m_imageSource = path.startsWith(QLatin1String("qrc")) ? path : QUrl::fromLocalFile(path).toString();
    emit imageSourceChanged();
}

void QmlBannerWidget::SetImage(const QString& path)
{
    OnImageSourceChanged(path);
}

void QmlBannerWidget::BannerClicked()
{
    LogHelper::ShowLogInfo(LogTypeError, LogLevel5,
        QStringLiteral("Banner click: the banner server's click page is not built; nothing is opened"));
}

} // namespace Gui
