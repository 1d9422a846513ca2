/*
 * Finds or creates a series in a registry, then reads or writes it, either at once on the caller's
 * thread or later on one request thread. Interface creation reads the configuration, scans the
 * store folder and only then starts that thread. Posted requests are copied into a read or a write
 * queue, and the answer message carries the copy. One lock guards the queues and stop flags,
 * another guards reads and writes, and the two are not held together. Series stay registered until
 * the module is destroyed, so the raw pointers given to callers last until then.
 */
#include "modules/datastore/module/cbarstoremodule.h"

#include "api/coremessages.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "common/settings/csettingsio.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/datastore/file/barstoreconfig.h"
#include "modules/datastore/module/adddataexception.h"
#include "modules/datastore/module/cbarstoremodulerequeststhread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

template <size_t N> QByteArray text8(const char (&field)[N])
{
    // A field filled to its last byte without a terminator gives N characters; nothing behind it
    // is read.
    return QByteArray(field, int(strnlen(field, N)));
}

} // namespace

// Each row goes through OutsideGameMode; a new message added without it would still be served in
// game mode.
CBarStoreModule::CBarStoreModule()
    : m_messages({
        OutsideGameMode(MessageTable::On(DATASTORE_OPEN_SYMBOL, this, &CBarStoreModule::OpenSymbolMessage)),
        OutsideGameMode(MessageTable::On(DATASTORE_CLOSE_SYMBOL, this, &CBarStoreModule::CloseSymbol)),
        OutsideGameMode(MessageTable::On(DATASTORE_INSERT_DATA, this, &CBarStoreModule::InsertData)),
        OutsideGameMode(MessageTable::On(DATASTORE_INSERT_DATA_POST, this, &CBarStoreModule::InsertDataPost)),
        OutsideGameMode(MessageTable::On(DATASTORE_GET_DATA, this, &CBarStoreModule::GetSymbolDataSend)),
        OutsideGameMode(MessageTable::On(DATASTORE_GET_DATA_POST, this, &CBarStoreModule::GetSymbolDataPost)),
        OutsideGameMode(
            MessageTable::On(DATASTORE_GET_DATA_COUNT, this, &CBarStoreModule::GetSymbolDataCountSend)),
        OutsideGameMode(
            MessageTable::On(DATASTORE_OPEN_SYMBOL_PATH, this, &CBarStoreModule::OpenSymbolPathMessage)),
    })
{
    std::memset(&m_event, 0, sizeof(m_event));
}

CBarStoreModule::~CBarStoreModule()
{
    // Without a stop message the queue is still served to its end; no event goes out any more.
    StopThread();
    // The queues go before the registry, because queued requests hold raw pointers to the series
    // it owns.
    m_readQueue.clear();
    m_writeQueue.clear();
    m_registry.clear();
    m_sourceNames.clear();
}

int CBarStoreModule::DoInitialize(bool)
{
    return 0;
}

int CBarStoreModule::OnStartModule()
{
    CCoreModuleWrapper().CoreEventSubscribe(QStringLiteral("Quorvel Game Mode"));
    ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("Start barstore module"));
    return 0;
}

int CBarStoreModule::DoCoreReciveEvent(const ZQEvent& event)
{
    if (event.receiverObject != static_cast<void*>(this))
        return 0;
    if (event.code == ZQ_GAME_MODE_ON)
        EGameModeOn();
    else if (event.code == ZQ_GAME_MODE_OFF)
        EGameModeOff();
    return 0;
}

int CBarStoreModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    return Guarded([this] { return CreateInterface(); });
}

int CBarStoreModule::OnStopModule()
{
    return Guarded([this] { return StopModule(); });
}

int CBarStoreModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return Guarded([&] { return m_messages.Answer(message, p1, p2); });
}

// In game mode no request is served; failing them keeps callers from using empty buffers.
MessageTable::Row CBarStoreModule::OutsideGameMode(MessageTable::Row row)
{
    // The flag is read for each message, so a change takes effect with the next one. Requests
    // already queued are not held back.
    row.handler = [this, served = std::move(row.handler)](
                      ZQ_WPARAM p1, ZQ_LPARAM p2) { return m_gameMode ? 1 : served(p1, p2); };
    return row;
}

// A refused request is answered 1 as well, so only the log tells an error from a refusal.
// Exceptions not derived from std::exception pass through.
int CBarStoreModule::Guarded(const std::function<int()>& handler)
{
    try {
        return handler();
    } catch (const AddDataException& e) {
        ShowLogInfo(LogTypeError, LogLevel5, QString::fromLatin1(e.what()));
        return 1;
    } catch (const std::exception& e) {
        ShowLogInfo(LogTypeError, LogLevel5, QString::fromLatin1(e.what()));
        return 1;
    }
}

int CBarStoreModule::OpenSymbolMessage(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p1)
        return 1;
    // p1 is the key record and p2 the place for the resulting pointer; p2 may be null, as
    // OpenSymbolIn tests it before writing.
    return OpenSymbol(*reinterpret_cast<const SYMBOL_NAME_PERIOD*>(p1), reinterpret_cast<CSymbol**>(p2));
}

int CBarStoreModule::OpenSymbolPathMessage(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p1)
        return 1;
    const auto* request = reinterpret_cast<const SYMBOL_NAME_PERIOD_PATH*>(p1);
    return OpenSymbolIn(Common::FixedUtf16Text(request->folder, sizeof(request->folder) / sizeof(char16_t)),
        request->key, reinterpret_cast<CSymbol**>(p2));
}

// A read-only store ignores writes, but still only for series it holds.
int CBarStoreModule::RefuseReadOnlyInsert(const INSERT_SYMBOL_DATA_REQUEST* request) const
{
    return request && isExistSymbol(request->symbol) ? 0 : 1;
}

int CBarStoreModule::InsertData(const INSERT_SYMBOL_DATA_REQUEST* request)
{
    return m_writable ? InsertSymbolDataSend(request) : RefuseReadOnlyInsert(request);
}

int CBarStoreModule::InsertDataPost(const INSERT_SYMBOL_DATA_REQUEST* request)
{
    return m_writable ? InsertSymbolDataPost(request) : RefuseReadOnlyInsert(request);
}

// Appends the source unless the folder already ends with it. "/data" with "QUORVEL" gives
// "/data/QUORVEL", but "/data/QUORVEL" gives "/data/QUORVEL/", so callers must expect a result
// with or without a final slash.
QString CBarStoreModule::SourcePath(const QString& folder, const QString& source)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (!path.endsWith(source + QLatin1Char('/')))
        path += source;
    return path;
}

bool CBarStoreModule::MakePath(const QString& path)
{
    return QDir().mkpath(path);
}

// The order matters: the configuration may replace the data root and decides whether folders are
// made, so it is read before the store folder is worked out, and the scan fills the registry
// before the request thread exists.
int CBarStoreModule::CreateInterface()
{
    CCoreModuleWrapper core;
    m_interface = this;
    if (GetSendFunction()) {
        if (void* handle
            = core.CoreAddInterface("DATASTORE", "QUORVEL", "Datastore Unique Name", GetModuleHandle(), this))
            m_interface = handle;
    }
    SetEventInterface(m_interface);

    m_dataRoot = core.GetTypeFolder(ZqFoldProv);
    // An empty root would put the store at "/QUORVEL", since SourcePath adds a slash to whatever
    // it gets.
    if (m_dataRoot.isEmpty())
        m_dataRoot = QCoreApplication::applicationDirPath();
    ReadConfiguration();

    QString provider = QStringLiteral("QUORVEL");
    coreNameInterface triple;
    std::memset(&triple, 0, sizeof(triple));
    if (GetSendFunction() && core.CoreGetInfoInterface(m_interface, triple) && triple.provider[0])
        provider = QString::fromLocal8Bit(text8(triple.provider));
    m_storeFolder = SourcePath(m_dataRoot, provider);
    // Registry keys are folder strings compared as text, so the store folder keeps one spelling,
    // without the slash SourcePath may leave.
    if (m_storeFolder.endsWith(QLatin1Char('/')))
        m_storeFolder.chop(1);
    if (m_writable && !QFileInfo::exists(m_storeFolder))
        MakePath(m_storeFolder);
    LoadFolder(m_storeFolder);

    {
        // With m_stop still set from an earlier stop, the new thread would end as soon as its
        // queues were empty.
        QMutexLocker lock(&m_queueLock);
        m_stop = false;
        m_threadEnded = false;
    }
    m_thread = std::make_unique<CBarStoreModuleRequestsThread>(this);
    m_thread->start();

    RegisterTranslations();
    m_eventHandle = core.CoreEventGet(QString::fromLatin1(ZQ_DATASTORE_EVENT));
    std::memset(&m_event, 0, sizeof(m_event));
    m_event.code = ZQ_DATASTORE_STOPPING;
    m_event.receiverInterface = m_interface;
    m_event.event = m_eventHandle;
    return 0;
}

// Expects m_dataRoot to hold the default already: it is kept when the configuration names no
// folder and replaced otherwise. Only the default folder is created here.
void CBarStoreModule::ReadConfiguration()
{
    const CCoreModuleWrapper core;
    const BarStoreConfig config
        = BarStoreConfig::Read(core.GetTypeFolder(ZqFoldCommConf) + QStringLiteral("/tavrin.cfg"),
            core.GetTypeFolder(ZqFoldUserConf) + QStringLiteral("/tavrin.cfg"));
    m_writable = config.writable;
    if (config.UsesDefaultFolder()) {
        if (!QFileInfo::exists(m_dataRoot))
            MakePath(m_dataRoot);
    } else {
        m_dataRoot = config.pathData;
    }
}

// Registers the series files lying directly in the folder. Subfolders are not entered, so a series
// kept below a source folder joins the registry when it is opened.
void CBarStoreModule::LoadFolder(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // suffix() is the text after the last dot, so leftovers such as "x.cjd.tmp" or "x.old" are
        // skipped.
        if (entry.isDir() || entry.suffix() != QLatin1String("cjd"))
            continue;
        auto symbol = std::make_unique<CSymbol>(m_writable, entry.filePath());
        symbol->LoadProperties();
        AddSourceName(symbol->GetSourceName());
        m_registry[folder].push_back(std::move(symbol));
        ++m_added;
    }
}

// The name becomes a folder below the data root, so one that is not a single path component is
// dropped, as is a repeat. A read-only store remembers the name but makes no folder.
void CBarStoreModule::AddSourceName(const QString& name)
{
    if (m_sourceNames.contains(name) || !CSymbol::IsValidFileComponent(name))
        return;
    m_sourceNames.append(name);
    if (m_writable)
        MakePath(m_dataRoot + QLatin1Char('/') + name);
}

CSymbol* CBarStoreModule::GetSymbol(const QString& folder, const SYMBOL_NAME_PERIOD& key) const
{
    const auto found = m_registry.find(folder);
    if (found == m_registry.end())
        return nullptr;
    // Cut to 254 characters exactly as OpenSymbolIn does when it creates a series; another limit
    // here would miss long names.
    const QString name = Common::FixedUtf16Text(key.instrument, 255).left(254);
    const QByteArray name8 = text8(key.instrument8).left(254);
    const QString source = QString::fromLatin1(text8(key.interfaceProvider));
    for (const auto& symbol : found->second) {
        const SYMBOL_PERIOD& period = symbol->GetPeriod();
        // Minutes count only for kind 'I': 'D' with 0 and 'D' with 5 are one series, 'I' with 1
        // and 'I' with 60 are two. The period's start is not compared.
        if (symbol->GetSymbolName() == name && symbol->GetName8() == name8
            && symbol->GetSourceName() == source && period.kind == key.periodKind
            && (period.kind != 'I' || period.minutes == key.periodMinutes))
            return symbol.get();
    }
    return nullptr;
}

// Compares addresses and never follows the pointer, so handlers can test whatever a caller passes
// before using it.
bool CBarStoreModule::isExistSymbol(const CSymbol* symbol) const
{
    if (!symbol)
        return false;
    for (const auto& folder : m_registry) {
        for (const auto& s : folder.second) {
            if (s.get() == symbol)
                return true;
        }
    }
    return false;
}

// Closes nothing: the series stays registered, and the answer only tells whether the pointer is
// known.
int CBarStoreModule::CloseSymbol(CSymbol* symbol)
{
    return isExistSymbol(symbol) ? 0 : 1;
}

int CBarStoreModule::OpenSymbol(const SYMBOL_NAME_PERIOD& key, CSymbol** out)
{
    return OpenSymbolIn(m_storeFolder, key, out);
}

// Searches every folder, because two folder strings can lead to one file. cleanPath works on the
// text alone: it removes doubled slashes and ".." steps but does not resolve links.
CSymbol* CBarStoreModule::FindByFile(const QString& file) const
{
    const QString wanted = QDir::cleanPath(file);
    for (const auto& folder : m_registry) {
        for (const auto& s : folder.second) {
            if (s->GetFile() && QDir::cleanPath(s->GetFile()->GetPath()) == wanted)
                return s.get();
        }
    }
    return nullptr;
}

// Looks the series up by key, then by file path, and creates it only if both fail. A refused name
// returns 1 and leaves *out untouched.
int CBarStoreModule::OpenSymbolIn(const QString& folder, const SYMBOL_NAME_PERIOD& key, CSymbol** out)
{
    const QString name = Common::FixedUtf16Text(key.instrument, 255).left(254);
    const QByteArray name8 = text8(key.instrument8).left(254);
    const QString source = QString::fromLatin1(text8(key.interfaceProvider));
    // Names become file and folder names: each must stay one path component.
    if (folder.isEmpty() || !CSymbol::IsValidFileComponent(name) || !CSymbol::IsValidFileComponent(source)
        || !CSymbol::IsValidFileComponent(QString(QLatin1Char(key.periodKind)))
        || (!name8.isEmpty() && !CSymbol::IsValidFileComponent(QString::fromLocal8Bit(name8))))
        return 1;
    AddSourceName(source);
    CSymbol* symbol = GetSymbol(folder, key);
    if (!symbol) {
        const SYMBOL_PERIOD period { key.periodKind, key.periodMinutes, key.periodStart };
        // Built before the search by path, because the file name comes from the object; it is
        // discarded if the file is already held.
        auto created = std::make_unique<CSymbol>(m_writable, name, period, name, name8, source);
        const QString sourcePath = SourcePath(folder, source);
        const QString file
            = sourcePath + (sourcePath.endsWith(QLatin1Char('/')) ? "" : "/") + created->FileName();
        // A file already held by another series (its header read back other names, or another
        // spelling of the folder led to it) is that series: one file, one object.
        auto& list = m_registry[folder];
        if (CSymbol* same = FindByFile(file)) {
            symbol = same;
        } else {
            // The folder has to exist before Create works in it. The object joins the list only
            // afterwards, so a throw from Create leaves no half-made series registered.
            MakePath(sourcePath);
            created->Create(sourcePath);
            // The list takes over ownership, but the object keeps its address, also when the list
            // grows later.
            symbol = created.get();
            list.push_back(std::move(created));
            ++m_added;
        }
    }
    {
        // The request thread may be using this series, so opening takes the same lock as reads and
        // writes.
        QMutexLocker lock(&m_fileLock);
        symbol->Open();
    }
    if (out)
        *out = symbol;
    return 0;
}

int CBarStoreModule::InsertSymbolDataSend(const INSERT_SYMBOL_DATA_REQUEST* request)
{
    if (!request || !isExistSymbol(request->symbol))
        return 1;
    QMutexLocker lock(&m_fileLock);
    request->symbol->InsertData(request->count, request->points);
    return 0;
}

// The series fills the caller's own record and buffer, so no answer message is sent.
int CBarStoreModule::GetSymbolDataSend(GET_SYMBOL_DATA_REQUEST* request)
{
    if (!request || !isExistSymbol(request->symbol))
        return 1;
    QMutexLocker lock(&m_fileLock);
    request->symbol->GetData(*request);
    return 0;
}

int CBarStoreModule::GetSymbolDataCountSend(GET_SYMBOL_DATA_REQUEST* request)
{
    if (!request || !isExistSymbol(request->symbol))
        return 1;
    QMutexLocker lock(&m_fileLock);
    request->symbol->GetDataCount(*request);
    return 0;
}

// Queues a private copy of the record and its points, so the caller may reuse the buffer after the
// return. Failures throw, and Guarded turns them into the answer 1.
int CBarStoreModule::InsertSymbolDataPost(const INSERT_SYMBOL_DATA_REQUEST* request)
{
    if (!request)
        return 1;
    std::unique_ptr<QueuedWrite> copy;
    try {
        copy = std::make_unique<QueuedWrite>();
    } catch (const std::bad_alloc&) {
        throw AddDataException("Error in CBarStoreModule::InsertSymbolDataPost CP1");
    }
    if (!isExistSymbol(request->symbol))
        throw AddDataException("Error in CBarStoreModule::InsertSymbolDataPost CP2");
    copy->request = *request;
    try {
        // A null buffer or a count of zero or less becomes an empty write, which is still queued
        // and answered.
        if (request->points && request->count > 0)
            copy->points.assign(request->points, request->points + request->count);
    } catch (const std::bad_alloc&) {
        throw AddDataException("Error in CBarStoreModule::InsertSymbolDataPost CP3");
    }
    copy->request.count = int32_t(copy->points.size());
    // Until here the copied record points at the caller's buffer. The new pointer holds in the
    // queue, since moving the unique_ptr does not move the points.
    copy->request.points = copy->points.empty() ? nullptr : copy->points.data();
    {
        QMutexLocker lock(&m_queueLock);
        // RequestsThread sets the flag under the same lock, so a write is either seen by the loop
        // or served below. Before the first start the flag is false and writes wait in the queue.
        if (!m_threadEnded) {
            m_writeQueue.push_back(std::move(copy));
            m_emptyQueueWaitCondition.wakeAll();
            return 0;
        }
    }
    // The request thread has ended: the write is served here rather than left in a dead queue.
    {
        QMutexLocker lock(&m_fileLock);
        copy->request.symbol->InsertData(copy->request.count, copy->request.points);
    }
    Answer(copy->request.answerObject, copy->request.answerMessage, &copy->request);
    return 0;
}

// The read fills the copy's buffer, not the caller's; the points reach the requester only through
// the answer message.
int CBarStoreModule::GetSymbolDataPost(const GET_SYMBOL_DATA_REQUEST* request)
{
    if (!request || !isExistSymbol(request->symbol))
        return 1;
    auto copy = std::make_unique<QueuedRead>();
    copy->request = *request;
    // A negative capacity counts as zero; converted to size_t, -1 would ask for an enormous
    // buffer.
    const int capacity = std::max(request->capacity, 0);
    copy->points.resize(size_t(capacity));
    // The full capacity is copied, not just count, so the caller's buffer must hold that many
    // records.
    if (request->points && capacity > 0)
        std::memcpy(copy->points.data(), request->points, size_t(capacity) * sizeof(coreCalcDpa));
    copy->request.points = copy->points.empty() ? nullptr : copy->points.data();
    copy->request.capacity = capacity;
    {
        QMutexLocker lock(&m_queueLock);
        if (!m_threadEnded) {
            m_readQueue.push_back(std::move(copy));
            m_emptyQueueWaitCondition.wakeAll();
            return 0;
        }
    }
    {
        QMutexLocker lock(&m_fileLock);
        copy->request.symbol->GetData(copy->request);
    }
    Answer(copy->request.answerObject, copy->request.answerMessage, &copy->request);
    return 0;
}

// A null object or a zero message means no answer is wanted. The record is destroyed soon after
// the call, so a receiver must not keep the pointer.
void CBarStoreModule::Answer(void* object, int message, void* record)
{
    if (!object || !message || !GetSendFunction())
        return;
    GetSendFunction()(object, unsigned(message), reinterpret_cast<ZQ_WPARAM>(record), 0);
}

// Works in rounds: sleep until something is queued or a stop is asked for, serve the reads until
// none is left, then the writes. A write posted just before a read may therefore be served after
// it, and the read then returns the older points.
void CBarStoreModule::RequestsThread()
{
    ShowLogInfo(LogTypeInfo, LogLevel2, QStringLiteral("CBarStoreModule::RequestsThread() - STARTED"));
    for (;;) {
        {
            QMutexLocker lock(&m_queueLock);
            if (m_readQueue.empty() && m_writeQueue.empty() && !m_stop) {
                ShowLogInfo(LogTypeInfo, LogLevel2,
                    QStringLiteral("CBarStoreModule::RequestsThread() - m_oEmptyQueueWaitCondition start"));
                // wait gives up the lock while sleeping, so that posts can get in. The condition
                // is tested again because a wait can end with nothing queued.
                while (m_readQueue.empty() && m_writeQueue.empty() && !m_stop)
                    m_emptyQueueWaitCondition.wait(&m_queueLock);
                ShowLogInfo(LogTypeInfo, LogLevel2,
                    QStringLiteral("CBarStoreModule::RequestsThread() - m_oEmptyQueueWaitCondition finish"));
            }
            // The stop is taken only with both queues drained, so nothing queued is dropped.
            if (m_stop && m_readQueue.empty() && m_writeQueue.empty()) {
                // Set in the locked section that found both queues empty; with a gap between, a
                // post could enter a queue nobody serves.
                m_threadEnded = true;
                break;
            }
        }
        for (;;) {
            std::unique_ptr<QueuedRead> read;
            {
                QMutexLocker lock(&m_queueLock);
                if (m_readQueue.empty())
                    break;
                // Taken under the queue lock but served outside it, so posting does not wait for
                // file work.
                read = std::move(m_readQueue.front());
                m_readQueue.pop_front();
            }
            if (!read)
                continue;
            {
                QMutexLocker lock(&m_fileLock);
                // The pointer was checked when posted and still holds, as series leave the
                // registry only in the destructor, after this thread has ended.
                read->request.symbol->GetData(read->request);
            }
            // No lock is held here: QMutex is not recursive by default, so a receiver sending the
            // store another message from its handler would block.
            Answer(read->request.answerObject, read->request.answerMessage, &read->request);
        }
        for (;;) {
            std::unique_ptr<QueuedWrite> write;
            {
                QMutexLocker lock(&m_queueLock);
                if (m_writeQueue.empty())
                    break;
                write = std::move(m_writeQueue.front());
                m_writeQueue.pop_front();
            }
            if (!write)
                continue;
            {
                QMutexLocker lock(&m_fileLock);
                write->request.symbol->InsertData(write->request.count, write->request.points);
            }
            Answer(write->request.answerObject, write->request.answerMessage, &write->request);
        }
    }
    ShowLogInfo(LogTypeInfo, LogLevel2, QStringLiteral("CBarStoreModule::RequestsThread() - FINISHED"));
}

int CBarStoreModule::StopModule()
{
    // Goes out before the thread is stopped, while posts are still accepted and queued requests
    // are still served.
    if (m_eventHandle)
        CCoreModuleWrapper().CoreEmitEvent(m_eventHandle, m_event);
    StopThread();
    return 0;
}

// Runs from StopModule and again from the destructor; waiting for a finished thread returns at
// once. The first wait lasts until both queues are drained.
void CBarStoreModule::StopThread()
{
    {
        QMutexLocker lock(&m_queueLock);
        m_stop = true;
        // No thread will set the flag, so it is set here and later posts are served directly.
        if (!m_thread)
            m_threadEnded = true;
        m_emptyQueueWaitCondition.wakeAll();
    }
    // Never terminated: a thread cut off mid-write would leave a file half written.
    if (m_thread)
        m_thread->wait();
}

void CBarStoreModule::RegisterTranslations()
{
    static const char* const texts[][2] = {
        { "C0110", "Look in" },
        { "C0111", "Invert selected" },
        { "M0150", "Data Import" },
        { "Tr0019Reject", "Reject" },
        { "C0028Name", "Name" },
        { "M0176", "Period" },
        { "Tra0010", "First Date" },
        { "Tra0011", "Last Date" },
        { "C0075Type", "Type" },
        { "M0177", "Select all" },
        { "C0042SelectOff", "Deselect" },
        { "C0049Ok", "OK" },
        { "M0053", "Undo" },
        { "M0054", "Redo" },
        { "C0109", "Cut" },
        { "C0107", "Copy" },
        { "C0108", "Paste" },
        { "M0264", "Clear" },
        { "M0177", "Select all" },
    };
    for (const auto& t : texts)
        InsertTranslate("CTransDataStore", t[0], t[1]);
}
