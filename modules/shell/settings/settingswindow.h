#pragma once

#include "gui/qml/baseform.h"

#include <QString>

class QDialog;

namespace settings {
class SettingsModel;
class SoundModel;
} // namespace settings

namespace Model {
class LanguagesListModel;
class NewsLangModel;
} // namespace Model

namespace Gui {

// The settings window: five pages over a settings model's copies; "Save and Close" hands them
// back, writes the property files and applies a changed interface language.
class SettingsWindow : public BaseForm
{
    Q_OBJECT
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY errorTextChanged)
public:
    explicit SettingsWindow(QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // The window in its modal host, deleted when it closes.
    static QDialog* CreateWindow(QWidget* parent);

    settings::SettingsModel* GetSettingsModel() const { return m_settings; }
    settings::SoundModel* GetSoundModel() const { return m_sounds; }
    Model::LanguagesListModel* GetLanguagesModel() const { return m_languages; }
    Model::NewsLangModel* GetNewsLanguagesModel() const { return m_newsLanguages; }
    // What a module said when it refused its copy; empty otherwise.
    QString ErrorText() const { return m_errorText; }
    // Whether a secret store keeps the proxy's password; asked once, when the page needs it.
    Q_INVOKABLE bool IsPasswordStoreAvailable();

signals:
    void errorTextChanged();

public slots:
    // True when the settings were handed back; a module that refuses keeps the window open.
    bool ApplyChanges();
    void CloseWindow();
    void RemoveSavedLogins();
    void TestProxy(QString address, QString port, QString user, QString password, QString testTime);

private:
    settings::SettingsModel* m_settings = nullptr;
    Model::LanguagesListModel* m_languages = nullptr;
    Model::NewsLangModel* m_newsLanguages = nullptr;
    settings::SoundModel* m_sounds = nullptr;
    QString m_errorText;
    int m_storeAvailable = -1;
};

} // namespace Gui
