#pragma once

#include "api/configrecords.h"
#include "api/folderrecords.h"
#include "api/zqtypes.h"
#include "core/config/clistconfigitem.h"

#include <QFileInfoList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace Core {
class CLibrary;
}

// The configurations of the run, no two of one name, and the current one: the
// configuration whose modules the core loads. At every start the default configuration
// is rebuilt from the libraries of the module folder and written to its file.
class CListAllConfig
{
public:
    CListAllConfig() = default;
    CListAllConfig(const CListAllConfig& other);
    // Keeps the current configuration by name; the source's current one plays no part.
    CListAllConfig& operator=(const CListAllConfig& other);
    ~CListAllConfig();

    // Chooses the current configuration, building and saving the default one when the
    // list has none; 0 when there is a current configuration, 1 otherwise.
    int ReadFromXML();
    // A new configuration of the known modules found in the module folder, owned by the
    // caller; null on failure and for a name that would leave the configuration folder.
    CListConfigItem* createUserConfig(const QString& path, const QString& name);
    // Appends every acceptable library of the folder that the configuration lacks.
    void createAllFilesCfg(CListConfigItem* configuration, const QString& folder);
    // Appends every acceptable library of the folder whose file name is in names.
    void CreateMaskFiles(const QString& folder, const QStringList& names, CListConfigItem& configuration);
    QFileInfoList GetAcceptedModuleList(const QString& folder) const;
    QFileInfoList IgnoreSomeMainModule(const QFileInfoList& list) const;
    // The library, still loaded, when the file is a module the core accepts; null otherwise.
    Core::CLibrary* isDllTavrin2(const QString& path, MODULE_INFO& descriptor);
    static QStringList KnownModules();

    CListConfigItem* current() const { return m_current; }
    int count() const { return int(m_configs.size()); }
    using Configurations = std::vector<std::unique_ptr<CListConfigItem>>;

    CListConfigItem* operator[](int position) const;
    // The position in the list; the end for a position out of range.
    Configurations::const_iterator getDataForOffset(int position) const;
    Configurations::const_iterator end() const { return m_configs.end(); }
    CListConfigItem* isExistName(const QString& name) const;
    // Takes the configuration, or returns the one of the same name and leaves the
    // argument to the caller.
    CListConfigItem* addConfig(CListConfigItem* configuration);
    // 0 when the item went to the current configuration; 1 (the caller keeps it) without one.
    int AddToCurrentConfig(CConfigItem* item);
    bool deleteConfig(const QString& name, bool removeFile);
    int deleteConfig(int position);
    void freeAllData();

    const QString& selectedName() const { return m_selectedName; }
    void setNameConfig(const QString& name);
    void SaveNameConfig();
    void SaveToXML(bool all);
    void SaveListToXML();
    void ReadListFromXML();
    bool saveEnabled() const { return m_save; }
    void setSaveEnabled(bool on) { m_save = on; }

    // The module messages; each answers 1 when it fails or finds nothing.
    int getAllListConfig(coreGetAllConfig* record) const;
    int getListModules(coreListConfigModule* record) const;
    int findDescModule(coreNameModuleConfig* record) const;
    int addExistConfig(const QString& path);
    int addModuleInConfig(const coreAddModuleInConfig* record);
    int getPathToConfigFile(coreConfigFilePath* record) const;
    // The message ids the core routes to ReceiveMessage.
    static const std::vector<unsigned>& Messages();
    // Answers 3086-3091 and 3209; handled is false for any other message.
    int ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled);

private:
    int answerMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled);
    void scan(const QString& folder, CListConfigItem& configuration, const QStringList* names);

    Configurations m_configs;
    CListConfigItem* m_current = nullptr;
    QString m_selectedName;
    bool m_save = true;
};
