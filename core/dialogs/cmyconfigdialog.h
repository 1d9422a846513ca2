#pragma once

#include "api/moduleinfo.h"
#include "core/config/clistallconfig.h"
#include "core/dialogs/configdialog.h"

#include <QString>

#include <memory>

// The configurations dialog: works on a copy of the core's configurations, which OK puts back
// and saves. Only a deleted configuration's file goes at once.
class CMyConfigDialog : public ConfigDialog
{
    Q_OBJECT
public:
    CMyConfigDialog(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
        Qt::WindowFlags flags = Qt::WindowFlags());
    ~CMyConfigDialog() override;

    const CListAllConfig& workingCopy() const { return *m_work; }

    void CreateConfigList();
    void CreateModuleList(const QString& configuration, QString fileToSelect);
    void AddModuleInDialog();
    bool TestTavrinDll(const QString& path, MODULE_INFO& info);

public slots:
    void languageChange() override;
    void changeConfig(const QString& text) override;
    void EditConfig() override;
    void DeleteConfig() override;
    void AddModule() override;
    void OkExit() override;
    void DeleteModule() override;
    void changeModulePos(QTreeWidgetItem* item, int column) override;
    void SetNextLoadConfig() override;
    void changeConfigPos(QTreeWidgetItem* item, int column) override;
    void AddConfig() override;
    void CancelExit() override;
    void showHelp() override;

protected:
    // The library the user picks to add; empty when none.
    virtual QString ChooseModuleFile();

private:
    CListConfigItem* CurrentConfiguration() const;
    bool Ask(const char* title, const QString& name);
    void Inform(const QString& title, const QString& text);
    void Refuse(const QString& title, const QString& text);

    std::unique_ptr<CListAllConfig> m_work;
    QString m_selectedAtOpening;
};
