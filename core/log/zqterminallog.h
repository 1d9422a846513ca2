#pragma once

#include "core/log/corelog.h"

#include <QFile>
#include <QStringList>
#include <memory>
#include <mutex>

// Writes numbered files terminal<N>.log into the user's temporary folder, moving on once a file
// passes the size limit. Lines that come before the folder is known wait for it.
class ZqTerminalLog : public CoreLog
{
public:
    static std::shared_ptr<ZqTerminalLog> Create(CCore* core);
    explicit ZqTerminalLog(CCore* core);
    ~ZqTerminalLog() override;

    int SetMessageLevel(coreLogMsgLevel level) override;
    int AddMessage(const QString& text, const QString& source, coreLogMsgType type,
        coreLogMsgLevel level) const override;
    int AddMessage(const coreLogMsg* message) const override;
    int GetColumns(coreLogColumns* columns) const override;
    int GetPropertyPage(PROPERTY_PAGE* page) override;
    int SetPropertyPage(PROPERTY_PAGE* page) override;
    int ApplyProperty(PROPERTY_CHANGE* change) override;
    int SendMail() const override;
    void ReloadProperties() override;

    QString fileName() const;
    // The folder the files go to, made when missing; the lines held so far are written there.
    void SetFolder(const QString& folder);

private:
    void IncreaseTraceName() const;
    void printData(const QString& line) const;

    CCore* m_core;
    // Every level is written from the start: the modules' lines come at level 3.
    coreLogMsgLevel m_threshold = 0;
    QString m_separator = QStringLiteral("\t");
    QString m_folder;
    QString m_baseName = QStringLiteral("terminal");
    QString m_extension = QStringLiteral(".log");
    // Writing a line is logically const; the file state moves with it.
    mutable QString m_fileName;
    mutable int32_t m_fileNumber = 0;
    int32_t m_maximumSize = 102400;
    int32_t m_sourceWidth = 8;
    mutable int32_t m_lines = 0;
    mutable QFile m_file;
    // Lines written before the folder is set, up to a bound.
    mutable QStringList m_held;
    // Modules log from their own threads.
    mutable std::recursive_mutex m_lock;
};
