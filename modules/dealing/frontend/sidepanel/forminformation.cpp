/*
 * Hosts a QML page in a widget and feeds it through context properties on the root context. The
 * constructor publishes the models and the panel itself, fills in the account values and only then
 * loads the page. After that, session, language and property signals lead back to
 * UpdateAccountInfo, which rewrites the account values, and QML bindings follow. Calls from the
 * page come back as slots that open a link or ask the session's parent window for a form.
 */
#include "modules/dealing/frontend/sidepanel/forminformation.h"

#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"
#include "gui/quick/quickscene.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/dealing/frontend/sidepanel/informationactions.h"
#include "modules/dealing/frontend/sidepanel/qmlbannerwidget.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/settings/component.h"
#include "services/files/desktop.h"

#include <QQmlContext>
#include <QQuickItem>

namespace Gui {

// A null session is accepted: the panel then shows the demo state and makes no session
// connections.
FormInformation::FormInformation(CIdsObject* session, QWidget* parent)
    : QQuickWidget(parent)
    , m_session(session)
    , m_context(rootContext())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    QmlTypes::RegisterComponents();
    QmlTypes::RegisterUncreatable<FormInformation>("ZqComponent", 1, 0, "FormInformation",
        QStringLiteral("Object of class 'FormInformation' can not be created."));
    QmlTypes::Register<QmlBannerWidget>("ZqComponent", 1, 0, "QmlBannerWidget");

    // The module may be null; the model properties are then set to null rather than left
    // undefined, so the names still resolve in QML.
    CModule* module = GetModule();
    m_context->setContextProperty(
        QStringLiteral("isRealShowTariff"), ids::IdsModuleServices::CompanyType() == 0);
    m_context->setContextProperty(
        QStringLiteral("fontModel"), module ? module->GetProvider<Model::FontModel>().get() : nullptr);
    m_context->setContextProperty(
        QStringLiteral("translate"), module ? module->GetProvider<Model::TranslateModel>().get() : nullptr);
    // QmlBannerWidget looks up this exact name to reach the panel and, through it, the session.
    // Renaming it here alone would leave the banner without a session.
    m_context->setContextProperty(QStringLiteral("informationFormModel"), this);
    m_context->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    UpdateBannerVisible();
    if (auto translation = module ? module->GetProvider<CTranslateManager>() : nullptr)
        connect(translation.get(), &CTranslateManager::LocalizationLanguageUpdated, this,
            &FormInformation::OnLocalizationLanguageUpdated);
    UpdateAccountInfo();
    emit updatLocalizationLanguage();
    if (m_session) {
        connect(m_session, &CIdsObject::UserInfoChanged, this, &FormInformation::UpdateAccountInfo);
        connect(m_session, &CIdsObject::TariffChanged, this, &FormInformation::UpdateAccountInfo);
    }
    // Loading comes after the context properties are set, because the page's bindings are
    // evaluated while it loads and would otherwise meet undefined names.
    setSource(QUrl(QStringLiteral("qrc:/FormInformation.qml")));
    setFixedWidth(237);
    setMinimumHeight(257);
}

FormInformation::~FormInformation()
{
    QuickScene::Release(this);
}

// Types 0 and 3 count as real, 1 and 2 as demo, and other values as temporary. UpdateAccountInfo
// groups the same numbers again to choose links, so a new type has to be added in both places.
FormInformation::AccountType FormInformation::GetAccountType() const
{
    if (!m_session)
        return DemoAccount;
    switch (m_session->GetTypeAccount()) {
    case 0:
    case 3:
        return RealAccount;
    case 1:
    case 2:
        return DemoAccount;
    default:
        return TemporaryAccount;
    }
}

void FormInformation::UpdateAccountInfo()
{
    ids::IdsModuleServices* services = ids::IdsModuleServices::Instance();
    // Takes a pointer to a getter so that the null check on the services is written once; without
    // services each link becomes an empty string.
    const auto link = [services](QString (ids::IdsModuleServices::*get)() const) {
        return services ? (services->*get)() : QString();
    };
    m_context->setContextProperty(
        QStringLiteral("tradeAcademyName"), link(&ids::IdsModuleServices::TradeAcademyName));
    m_context->setContextProperty(QStringLiteral("accountType"), int(GetAccountType()));
    m_context->setContextProperty(QStringLiteral("firstLinkIcon"), QString());
    m_context->setContextProperty(QStringLiteral("secondLinkIcon"), QString());
    QString first;
    QString second;
    QString serviceLevel;
    // No session is treated as type 1, matching the DemoAccount that GetAccountType returns in
    // that case.
    const int type = m_session ? m_session->GetTypeAccount() : 1;
    // For example, type 3 gives accountType 2 with the payment, academy and service level links.
    // Type 2 gives accountType 1 with the new-account and academy links. Type 7 gives accountType
    // 0 and only the second link, which then holds the new-account address.
    if (type == 0 || type == 3) {
        first = link(&ids::IdsModuleServices::GetPayWwwSite);
        second = link(&ids::IdsModuleServices::GetSiteTradeAcademy);
        serviceLevel = link(&ids::IdsModuleServices::GetIconServiceLevelLink);
    } else if (type == 1 || type == 2) {
        first = link(&ids::IdsModuleServices::GetAccountNewReal);
        second = link(&ids::IdsModuleServices::GetSiteTradeAcademy);
    } else {
        second = link(&ids::IdsModuleServices::GetAccountNewReal);
    }
    m_context->setContextProperty(QStringLiteral("firstLinkUrlValue"), first);
    m_context->setContextProperty(QStringLiteral("secondLinkUrlValue"), second);
    m_context->setContextProperty(QStringLiteral("serviceLevelLinkUrlValue"), serviceLevel);
    // The number and level icon below are read from the session, so without one these two
    // properties are not set here.
    if (!m_session)
        return;
    // Each login brings the account's own settings: a saved change shows at once, and so do the
    // account's settings read at the start.
    CModule* module = GetModule();
    // This method runs again on every PropertyChanged, so the connection must be unique. Otherwise
    // each run would add another one, and a single change would trigger ever more updates.
    if (const auto manager = module ? module->GetProvider<levels::PropertyManager>() : nullptr)
        connect(manager.get(), &levels::PropertyManager::PropertyChanged, this,
            &FormInformation::UpdateAccountInfo, Qt::UniqueConnection);
    const Property::Component* properties = m_session->GetComponentProperties();
    // The number is shown unless the settings exist and hide it. The mask has a fixed length, so
    // it doesn't reveal how long the number is.
    const bool shown = !properties || properties->GetShowNumAccount();
    m_context->setContextProperty(QStringLiteral("accountValue"),
        shown ? m_session->GetNameAccount().toUpper() : QStringLiteral("*****"));
    m_context->setContextProperty(
        QStringLiteral("levelIconValue"), m_session->GetServiceLevels().GetServiceLogoName());
}

// Without a property manager or its provider the current flag stays. The property defaults to true
// while the flag starts as false, so a first read with nothing stored turns banners on and emits
// the signal.
void FormInformation::UpdateBannerVisible()
{
    CModule* module = GetModule();
    const auto manager = module ? module->GetProvider<levels::PropertyManager>() : nullptr;
    if (!manager || !manager->GetProvider())
        return;
    const bool show = manager->GetProvider()->GetProperties().GetProperty<bool>(2, 1, true);
    if (show == m_showBanners)
        return;
    m_showBanners = show;
    emit showBannersChanged();
}

void FormInformation::SetImage(const QString& path)
{
    // The root object is null until the page has loaded. The banner is then found by its QML
    // objectName and type, so the page must keep the name "banner".
    QQuickItem* root = rootObject();
    auto* banner = root ? root->findChild<QmlBannerWidget*>(QStringLiteral("banner")) : nullptr;
    if (banner)
        banner->SetImage(path);
}

void FormInformation::ShowRegistrationForm()
{
    // The parent widget is reached through the InformationActions interface, which keeps the panel
    // independent of the window's class. A null session or a parent that doesn't implement the
    // interface makes the call do nothing.
    auto* window = m_session ? dynamic_cast<InformationActions*>(m_session->ParentWidget()) : nullptr;
    if (!window)
        return;
    idsShowWindowParams params {};
    params.form = 1;
    window->ShowWindowForm(params);
}

void FormInformation::OpenLink(const QString& link)
{
    Common::OpenBrowser(link);
}

void FormInformation::OnLocalizationLanguageUpdated()
{
    // The properties are refreshed before the signal, so a handler that reads them sees the new
    // values.
    UpdateAccountInfo();
    emit updatLocalizationLanguage();
}

} // namespace Gui
