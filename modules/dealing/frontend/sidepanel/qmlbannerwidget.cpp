/*
 * A QML item that supplies the picture address for a banner and handles clicks on it. A banner
 * action created in the constructor delivers pictures by signal, while the session, found once QML
 * has completed the item, starts and stops it and feeds it account figures. The show flag decides
 * whether the page sees the delivered picture or the default logo, and whether a click leads to
 * the banner's address or the site.
 */
#include "modules/dealing/frontend/sidepanel/qmlbannerwidget.h"

#include "api/mainwindowrecords.h"
#include "framework/log/loghelper.h"
#include "modules/dealing/banner/action.h"
#include "modules/dealing/frontend/sidepanel/forminformation.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "services/files/desktop.h"

#include <QQmlContext>
#include <QUrl>

#include <cstring>

namespace Gui {

namespace {

const QString kDefaultImage = QStringLiteral("qrc:/Logo.jpg");

QString SiteAddress()
{
    auto* services = ids::IdsModuleServices::Instance();
    return services ? services->GetSiteAddress() : QString();
}

} // namespace

QmlBannerWidget::QmlBannerWidget(QQuickItem* parent)
    : QQuickItem(parent)
    , m_showBanner(ids::IdsModuleServices::CompanyType() == 0)
    , m_imageSource(kDefaultImage)
{
    CreateBanner();
}

QmlBannerWidget::~QmlBannerWidget() = default;

CIdsObject* QmlBannerWidget::GetSession() const
{
    return m_session;
}

void QmlBannerWidget::CreateBanner()
{
    // The record is zeroed first because it is passed to the action even when there are no
    // services to fill it.
    mwiProxyState proxy;
    std::memset(&proxy, 0, sizeof proxy);
    banner::Action::Addresses addresses;
    QString folder;
    if (auto* services = ids::IdsModuleServices::Instance()) {
        services->GetProxyState(proxy);
        addresses = { services->GetSiteAddress(), services->GetBannerViewAddress(),
            services->GetBannerClickAddress() };
        // The folder is requested only when there is a view address; otherwise it stays empty.
        if (!addresses.view.isEmpty())
            folder = services->GetTempBannerFolder();
    }
    m_action = std::make_unique<banner::Action>(folder, &proxy, addresses);
    connect(
        m_action.get(), &banner::Action::imageSourceChanged, this, &QmlBannerWidget::OnImageSourceChanged);
}

void QmlBannerWidget::componentComplete()
{
    // The session lookup waits until here because the item has no QML context yet in its
    // constructor.
    QQuickItem::componentComplete();
    GetIdsObjectIfNeed();
}

void QmlBannerWidget::GetIdsObjectIfNeed()
{
    // Once a session is found, later calls return here, so its signals are connected only once.
    if (m_session)
        return;
    QQmlContext* context = qmlContext(this);
    auto* panel = context ? qobject_cast<FormInformation*>(
                      context->contextProperty(QStringLiteral("informationFormModel")).value<QObject*>())
                          : nullptr;
    CIdsObject* session = panel ? panel->GetIdsObject() : nullptr;
    if (!session)
        return;
    m_session = session;
    connect(session, &CIdsObject::InitSystem, this, &QmlBannerWidget::OnSystemInited);
    connect(session, &CIdsObject::StopSession, this, &QmlBannerWidget::OnSessionStoped);
    connect(session, &CIdsObject::ChangeIdsQuote, this, &QmlBannerWidget::OnQuoteChanged);
    // The session may have been initialised before the connections were made, so the start is
    // tried directly as well.
    OnSystemInited();
}

void QmlBannerWidget::OnSystemInited()
{
    auto* services = ids::IdsModuleServices::Instance();
    if (!m_action || !m_session || !m_session->IsLogIn() || !m_session->isShowBanner() || !services)
        return;
    // A game-mode account is the local game's: no banner server is asked.
    if (m_session->IsInGameMode() || services->GetBannerViewAddress().isEmpty()) {
        m_action->stopShowBanner();
        return;
    }
    m_action->startShowBanner(services->GetBrokerName(), m_session->GetTypeAccount() == 0);
}

void QmlBannerWidget::OnSessionStoped(int)
{
    if (m_action)
        m_action->stopShowBanner();
}

// The changed item is ignored: each quote change passes on the account's current profit and
// position count.
void QmlBannerWidget::OnQuoteChanged(const instruments::Item*)
{
    if (!m_action || !m_session)
        return;
    m_action->setParamForBanner({ m_session->GetProfit(), 0, m_session->getDataPos().getCount() });
}

// The delivered picture is kept while banners are off, so switching them on brings back the latest
// one.
QString QmlBannerWidget::imageSource() const
{
    return m_showBanner ? m_imageSource : kDefaultImage;
}

void QmlBannerWidget::setShowBanner(bool show)
{
    // For a company type other than 0 the flag keeps the false set in the constructor.
    if (m_showBanner == show || ids::IdsModuleServices::CompanyType() != 0)
        return;
    m_showBanner = show;
    emit showBannerChanged();
    // imageSource depends on the flag, so its bindings must be told too.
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
    if (m_action)
        m_action->resetBannerTimer();
    OnImageSourceChanged(path);
}

void QmlBannerWidget::BannerClicked()
{
    // With banners off or no action, the click goes to the company site instead.
    const QString url = m_showBanner && m_action ? m_action->GetBannerAddress() : SiteAddress();
    // Only web pages open.
    const QString scheme = QUrl(url).scheme();
    // QUrl lowercases the scheme, so "HTTPS" passes too; an empty address has no scheme and is
    // refused.
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // The browser is tried only for a web address, and a failed opening is logged in the same way
    // as a refused one.
    if (!web || !Common::OpenBrowser(url))
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("Banner click: no web page to open"));
}

} // namespace Gui
