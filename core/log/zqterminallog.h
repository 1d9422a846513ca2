#pragma once

#include "core/log/corelog.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <memory>
#include <mutex>

// Writes numbered files terminal<N>.log into the user's temporary folder, moving on once a file
// passes the size limit, and back to the first after the last: a run writes at most
// RunFiles files. At start the previous runs' files are kept as terminal<N>.log.1 (the last
// run), .log.2 and so on, PreviousRuns of them. A line that comes again within a minute is
// written once and counted; the count follows when the minute is over or the log closes. Lines
// that come before the folder is known wait for it.
class ZqTerminalLog : public CoreLog
{
public:
    static constexpr int RunFiles = 8;
    static constexpr int PreviousRuns = 3;
    static constexpr int RepeatSeconds = 60;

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
    // The folder the files go to, made when missing; the previous runs' files there move back
    // by one run and the lines held so far are written.
    void SetFolder(const QString& folder);

private:
    // A line written lately: when, and how often it came again since.
    struct Recent
    {
        QDateTime written;
        int repeats = 0;
        QString line;
        quint64 order = 0;
    };

    void IncreaseTraceName() const;
    void KeepPreviousRuns() const;
    QString Format(const QDateTime& now, int level, const QString& source, const QString& text) const;
    // Writes the counts of the lines whose minute is over (all of them when `all`).
    void FlushRepeats(const QDateTime& now, bool all) const;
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
    mutable QHash<QString, Recent> m_recent;
    mutable quint64 m_order = 0;
    // Lines written before the folder is set, up to a bound.
    mutable QStringList m_held;
    // Modules log from their own threads.
    mutable std::recursive_mutex m_lock;
};
