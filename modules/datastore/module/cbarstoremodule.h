/*
 * Declares a module whose state falls into two locked groups: the queues with their stop flags,
 * and the work on series files. The message table leads to handlers that either work on a
 * registered series directly or hand a copy to the request thread, which runs RequestsThread on
 * the same object. The registry owns the series; everyone else holds plain pointers into it.
 */
#pragma once

// The bar data store module: keeps bar history per instrument and period in its own files and
// answers the messages 6001-6008, at once under the file lock or queued to its request thread.

#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/datastore/api/datastoremessages.h"
#include "modules/datastore/file/csymbol.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CBarStoreModuleRequestsThread;

// CreateInterface must have run before the folders and the writable flag hold their configured
// values.
class CBarStoreModule : public CModule
{
public:
    CBarStoreModule();
    ~CBarStoreModule() override;

    static constexpr ModuleMetadata Metadata { "CBarStoreModule", "Ovmar.BarStore module", "Barstore module",
        2, 4, 2, 81, "CTransDataStore", ModuleMetadata::ZoneAtInitialize };

    int DoInitialize(bool first) override;
    int OnStartModule() override;
    int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv) override;
    int OnStopModule() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;

    // The request loop of the request thread.
    void RequestsThread();

    // The test made on a caller's pointer before a series is used.
    bool isExistSymbol(const CSymbol* symbol) const;
    int CloseSymbol(CSymbol* symbol);
    void EGameModeOn() { m_gameMode = 1; }
    void EGameModeOff() { m_gameMode = 0; }

    const QString& GetDataRoot() const { return m_dataRoot; }
    const QString& GetStoreFolder() const { return m_storeFolder; }
    bool IsWritable() const { return m_writable; }

    // The folder of a source below `folder`: the folder, "/", then the source.
    static QString SourcePath(const QString& folder, const QString& source);

private:
    // The record's points pointer leads into the vector beside it, so the struct is passed on by
    // unique_ptr; a plain copy would still point at the first one's buffer.
    struct QueuedRead
    {
        GET_SYMBOL_DATA_REQUEST request;
        std::vector<coreCalcDpa> points;
    };
    struct QueuedWrite
    {
        INSERT_SYMBOL_DATA_REQUEST request;
        std::vector<coreCalcDpa> points;
    };

    // An error a handler throws is logged and answered 1.
    int Guarded(const std::function<int()>& handler);
    MessageTable::Row OutsideGameMode(MessageTable::Row row);
    int CreateInterface();
    int StopModule();
    int OpenSymbolMessage(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int OpenSymbolPathMessage(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int InsertData(const INSERT_SYMBOL_DATA_REQUEST* request);
    int InsertDataPost(const INSERT_SYMBOL_DATA_REQUEST* request);
    int RefuseReadOnlyInsert(const INSERT_SYMBOL_DATA_REQUEST* request) const;
    void StopThread();
    void ReadConfiguration();
    void LoadFolder(const QString& folder);
    void AddSourceName(const QString& name);
    // Finds a series by its key within one folder string, while FindByFile goes by path over all
    // folders.
    CSymbol* GetSymbol(const QString& folder, const SYMBOL_NAME_PERIOD& key) const;
    int OpenSymbolIn(const QString& folder, const SYMBOL_NAME_PERIOD& key, CSymbol** out);
    CSymbol* FindByFile(const QString& file) const;
    int OpenSymbol(const SYMBOL_NAME_PERIOD& key, CSymbol** out);
    int InsertSymbolDataSend(const INSERT_SYMBOL_DATA_REQUEST* request);
    int InsertSymbolDataPost(const INSERT_SYMBOL_DATA_REQUEST* request);
    int GetSymbolDataSend(GET_SYMBOL_DATA_REQUEST* request);
    int GetSymbolDataPost(const GET_SYMBOL_DATA_REQUEST* request);
    int GetSymbolDataCountSend(GET_SYMBOL_DATA_REQUEST* request);
    void Answer(void* object, int message, void* record);
    void RegisterTranslations();
    static bool MakePath(const QString& path);

    MessageTable m_messages;
    // The handle the core returned, or the module itself if there is none.
    void* m_interface = nullptr;
    std::deque<std::unique_ptr<QueuedRead>> m_readQueue;
    std::deque<std::unique_ptr<QueuedWrite>> m_writeQueue;
    // Woken when a request is queued or a stop is asked for.
    QWaitCondition m_emptyQueueWaitCondition;
    // Guards both queues, m_stop and m_threadEnded; not held during file work.
    QMutex m_queueLock;
    std::unique_ptr<CBarStoreModuleRequestsThread> m_thread;
    // Asks the thread to end, which it does only once both queues are empty.
    bool m_stop = false;
    // Set once the request thread has ended: later posts are served at once.
    bool m_threadEnded = false;
    // Held around each insert, read, count and open of a registered series, since callers and the
    // request thread share them.
    QMutex m_fileLock;
    bool m_writable = true;
    QString m_dataRoot;
    QString m_storeFolder;
    // Atomic, since it is read and set without either lock.
    std::atomic<int> m_gameMode { 0 };
    QStringList m_sourceNames;
    // Keyed by the folder string as given. Entries are only added until the destructor clears
    // them, which keeps handed-out pointers valid.
    std::map<QString, std::vector<std::unique_ptr<CSymbol>>> m_registry;
    int m_added = 0;
    ZQEvent m_event;
    void* m_eventHandle = nullptr;
};
