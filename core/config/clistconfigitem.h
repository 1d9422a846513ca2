#pragma once

#include "api/configrecords.h"
#include "core/config/cconfigitem.h"

#include <QString>
#include <memory>
#include <vector>

// One configuration: a named list of files in load order, kept in one XML file.
class CListConfigItem
{
public:
    explicit CListConfigItem(const QString& filePath);
    CListConfigItem(const QString& filePath, const QString& name, const QString& title, int kind);
    // Starts from the defaults and reads the configuration at sourcePath; a text error
    // when no serializer can be created for it.
    CListConfigItem(const QString& filePath, const QString& sourcePath);
    CListConfigItem(const CListConfigItem& other);
    CListConfigItem& operator=(const CListConfigItem& other);
    ~CListConfigItem();

    // Reads name, values and items from the file at path; a missing or unreadable file
    // gives the defaults. zeroMissing clears the versions of items whose file is absent.
    void ReadFromXML(const QString& path, bool zeroMissing);
    void ReadFromXML(bool zeroMissing) { ReadFromXML(m_filePath, zeroMissing); }
    // Writes the configuration and its module items to its own file.
    void SaveToXML() const;

    // The user's setting "StartGameMode": the terminal asks for game mode once its main window
    // is loaded, as the start option --game-mode does.
    bool startGameMode() const { return m_startGameMode; }
    void setStartGameMode(bool on) { m_startGameMode = on; }

    using Items = std::vector<std::unique_ptr<CConfigItem>>;

    CConfigItem* operator[](int position) const;
    // The position in the list; the end for a position out of range.
    Items::const_iterator getDataForOffset(int position) const;
    Items::const_iterator end() const { return m_items.end(); }
    int count() const { return int(m_items.size()); }
    void addConfigItem(CConfigItem* item);
    bool isExistName(const QString& fileName) const { return isItExistName(fileName) >= 0; }
    // Position of the first item of that file name (any case); -1 when none.
    int isItExistName(const QString& fileName) const;
    void delConfigItem(const QString& fileName);
    void delConfigItem(int position);
    void freeAllData() { m_items.clear(); }
    void changePath(const QString& folder);

    // Items of fixed contents: the game-mode data file and its settings, and the updater.
    void addGMInConfig();
    void addGMCongigInConfig();
    void addUpdaterInConfig();
    // Adds nothing: a descriptor carrying the Qt run-time version.
    void fillQtVersion(MODULE_INFO& descriptor) const;
    // Merges other into this configuration and saves it.
    void updateConfigForModule(const CListConfigItem& other, int);

    void fillInfoData(coreNameConfig& record) const;
    void fillListModulesData(coreListConfigModule* record) const;
    // True, with the record filled, when an item carries the record's descriptor name.
    bool findDescModule(coreNameModuleConfig* record) const;
    // The same, also requiring the three version numbers to be equal.
    bool findDescVersionModule(coreNameModuleConfig* record) const;

    const QString& filePath() const { return m_filePath; }
    const QString& name() const { return m_name; }
    const QString& title() const { return m_title; }
    int kind() const { return m_kind; }
    int minorVersion() const { return m_minor; }
    int middleVersion() const { return m_middle; }
    int majorVersion() const { return m_major; }
    void setVersion(int major, int middle, int minor);
    void setName(const QString& name) { m_name = name; }

private:
    QString m_filePath;
    QString m_name;
    QString m_title;
    Items m_items;
    int m_kind = TavrinConfigDefault;
    int m_minor = 0;
    int m_middle = 0;
    int m_major = 0;
    bool m_startGameMode = false;
};
