#pragma once

#include "framework/levels/propertycontainer.h"
#include "modules/shell/settings/propertymodule.h"

#include <QObject>
#include <QString>

#include <vector>

namespace settings {

// Working copies of the shell's, chart's, dealing and news modules' property containers and of
// the shell's main properties. Saving lets every module check its changed copy first, then hands
// the copies back only when none refused, so a module sees all of its changes or none.
class SettingsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showDepositSize READ getShowDepositSize WRITE setShowDepositSize)
    Q_PROPERTY(bool showLogin READ getShowLogin WRITE setShowLogin)
    Q_PROPERTY(bool saveLogin READ getSaveLogin WRITE setSaveLogin NOTIFY saveLoginChanged)
    Q_PROPERTY(bool savePassword READ getSavePassword WRITE setSavePassword)
    Q_PROPERTY(QString newsLanguage READ getNewsLanguage WRITE setNewsLanguage)
    Q_PROPERTY(bool showAllNews READ getShowAllNews WRITE setShowAllNews)
    Q_PROPERTY(bool newsUseMathematics READ getNewsUseMathematics WRITE setNewsUseMathematics)
    Q_PROPERTY(bool showBanners READ getShowBanners WRITE setShowBanners)
    Q_PROPERTY(bool showHints READ getShowHints WRITE setShowHints)
    Q_PROPERTY(bool playSounds READ getPlaySounds WRITE setPlaySounds)
    Q_PROPERTY(bool useProxy READ getUseProxy WRITE setUseProxy)
    Q_PROPERTY(QString proxyAddress READ getProxyAddress WRITE setProxyAddress)
    Q_PROPERTY(QString proxyPort READ getProxyPort WRITE setProxyPort)
    Q_PROPERTY(QString proxyUser READ getProxyUser WRITE setProxyUser)
    Q_PROPERTY(QString proxyPassword READ getProxyPassword WRITE setProxyPassword)
    Q_PROPERTY(QString proxyTestTime READ getProxyTestTime WRITE setProxyTestTime)
    Q_PROPERTY(
        bool showGraphIndicatorsPanel READ getShowGraphIndicatorsPanel WRITE setShowGraphIndicatorsPanel)
    Q_PROPERTY(bool showLevelsLimits READ getShowLevelsLimits WRITE setShowLevelsLimits)
    Q_PROPERTY(bool showCurrentPriceLine READ getShowCurrentPriceLine WRITE setShowCurrentPriceLine)
public:
    explicit SettingsModel(QObject* parent = nullptr);

    // True when the copies went back to the modules; when a module refused, nothing was handed
    // back and `message` holds what it wrote.
    bool Save(QString* message = nullptr);
    // True when a module rejects its copy.
    bool CheckDataInModule(QString& message) const;
    void SaveDataToModule() const;
    void LoadDataFromModule();

    levels::PropertyContainer& GetMainPropertyContainer() { return m_main; }
    levels::PropertyContainer& GetIdsPropertyContainer() { return m_dealing; }
    levels::PropertyContainer& GetMainPropertiesContainer() { return m_mainProperties; }

    bool getShowDepositSize() const;
    void setShowDepositSize(bool value);
    bool getShowLogin() const;
    void setShowLogin(bool value);
    bool getSaveLogin() const;
    void setSaveLogin(bool value);
    bool getSavePassword() const;
    void setSavePassword(bool value);
    QString getNewsLanguage() const;
    void setNewsLanguage(const QString& value);
    bool getShowAllNews() const;
    void setShowAllNews(bool value);
    bool getNewsUseMathematics() const;
    void setNewsUseMathematics(bool value);
    bool getShowBanners() const;
    void setShowBanners(bool value);
    bool getShowHints() const;
    void setShowHints(bool value);
    bool getPlaySounds() const;
    void setPlaySounds(bool value);
    bool getUseProxy() const;
    void setUseProxy(bool value);
    QString getProxyAddress() const;
    void setProxyAddress(const QString& value);
    QString getProxyPort() const;
    void setProxyPort(const QString& value);
    QString getProxyUser() const;
    void setProxyUser(const QString& value);
    QString getProxyPassword() const;
    void setProxyPassword(const QString& value);
    QString getProxyTestTime() const;
    void setProxyTestTime(const QString& value);
    bool getShowGraphIndicatorsPanel() const;
    void setShowGraphIndicatorsPanel(bool value);
    bool getShowLevelsLimits() const;
    void setShowLevelsLimits(bool value);
    bool getShowCurrentPriceLine() const;
    void setShowCurrentPriceLine(bool value);

signals:
    void saveLoginChanged();

private:
    // Stores only a value that differs; true when it stored.
    static bool SetChanged(levels::PropertyContainer& container, int group, int id, bool value);

    void* m_shellInterface = nullptr;
    void* m_chartInterface = nullptr;
    void* m_dealingInterface = nullptr;
    void* m_newsInterface = nullptr;
    levels::PropertyContainer m_main;
    levels::PropertyContainer m_chart;
    levels::PropertyContainer m_dealing;
    levels::PropertyContainer m_news;
    levels::PropertyContainer m_mainProperties;
    std::vector<propertyModule> m_modules;
};

} // namespace settings
