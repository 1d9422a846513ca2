#pragma once

#include <QQuickWidget>
#include <QString>

class CIdsObject;
class QQmlContext;

namespace Gui {

// The account side panel of a dealing window: the kind of account, its number, its service
// package, the links to fund or open an account and to the trading academy, and the banner.
class FormInformation : public QQuickWidget
{
    Q_OBJECT
    Q_PROPERTY(bool showBanners READ showBanners NOTIFY showBannersChanged)
public:
    enum AccountType { TemporaryAccount = 0, DemoAccount = 1, RealAccount = 2 };
    Q_ENUM(AccountType)

    FormInformation(CIdsObject* session, QWidget* parent);
    ~FormInformation() override;

    bool showBanners() const { return m_showBanners; }
    CIdsObject* GetIdsObject() const { return m_session; }
    AccountType GetAccountType() const;
    // The banner shows the picture; nothing happens before the page has its banner.
    void SetImage(const QString& path);
    void UpdateBannerVisible();

signals:
    void showBannersChanged();
    void updatLocalizationLanguage();

public slots:
    void UpdateAccountInfo();
    void ShowRegistrationForm();
    void OpenLink(const QString& link);

private slots:
    void OnLocalizationLanguageUpdated();

private:
    CIdsObject* m_session;
    QQmlContext* m_context;
    bool m_showBanners = false;
};

} // namespace Gui
