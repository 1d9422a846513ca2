/*
 * Asks the core or the main window for folder paths by sending messages whose parameter points to
 * a buffer or record that the receiver fills. An answer of 0 means success. The functions differ
 * in what they do with another answer: fall back to the application's folder, return an empty
 * string, or return the buffer's text regardless.
 */
#include "services/files/folders.h"

#include "api/coremessages.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "common/text/fixedcopy.h"
#include "framework/module/cmodule.h"

#include <QCoreApplication>

#include <cstring>
#include <memory>
#include <vector>

namespace Common {

namespace {

// Sends MWI_GET_USER_DIR; the answer and the buffer's text.
int AskUserDir(ZQ_SEND_MESSAGE send, void* handle, QString& out)
{
    // The size constant counts bytes, hence the division to get UTF-16 units.
    std::vector<char16_t> buffer(kMwiUserDirBytes / sizeof(char16_t), 0);
    const int answer = send(handle, MWI_GET_USER_DIR, reinterpret_cast<ZQ_WPARAM>(buffer.data()), 0);
    // fromUtf16 without a length reads up to a zero unit, so the last unit is forced to zero in
    // case the receiver filled the whole buffer.
    buffer.back() = 0;
    // The text is passed on even when the answer is not 0; each caller decides whether to use it.
    out = QString::fromUtf16(buffer.data());
    return answer;
}

} // namespace

QString GetPathByFolderType(ZQ_SEND_MESSAGE callback, void* handle, ZQ_FOLDERS kind)
{
    auto record = std::make_unique<coreGetTypeFolder>();
    // The record starts zeroed, so a path the core leaves untouched reads as an empty string.
    std::memset(record.get(), 0, sizeof(coreGetTypeFolder));
    record->kind = kind;
    if (!callback
        || callback(handle, CORE_GET_TYPE_FOLDER, reinterpret_cast<ZQ_WPARAM>(record.get()), 0) != 0)
        return QCoreApplication::applicationDirPath();
    char16_t units[kZqPathUnits];
    std::memcpy(units, record->path, sizeof(units));
    // Ends the string within the array even if the record's path has no terminator; at most
    // kZqPathUnits - 1 units are returned.
    units[kZqPathUnits - 1] = 0;
    return QString::fromUtf16(units);
}

QString GetPathByFolderType(CModule& module, void* handle, ZQ_FOLDERS kind)
{
    return GetPathByFolderType(module.GetSendFunction(), handle, kind);
}

QString GetUserDir(ZQ_SEND_MESSAGE callback, void* handle)
{
    QString path;
    if (callback)
        AskUserDir(callback, handle, path);
    return path;
}

// Works in two steps: the core is asked for the main window's handle, then that window for the
// folder. `handles` points to a single slot, which is why `count` is 1.
QString GetUserDir(CModule* module)
{
    if (!module || !module->GetSendFunction())
        return QString();
    coreNameInterface query;
    std::memset(&query, 0, sizeof(query));
    Common::CopyFixed(query.type, "MAINWINDOW");
    Common::CopyFixed(query.provider, "QUORVEL");
    void* mainWindow = nullptr;
    query.count = 1;
    query.handles = &mainWindow;
    module->GetSendFunction()(
        module->GetCoreHandle(), CORE_GET_INTERFACE, reinterpret_cast<ZQ_WPARAM>(&query), 0);
    QString path;
    return AskUserDir(module->GetSendFunction(), mainWindow, path) == 0 ? path : QString();
}

QString GetWorkFolderFromMain(const CModule& module, void* handle)
{
    QString path;
    if (!module.GetSendFunction())
        return path;
    // Unlike GetUserDir with a callback, this drops the text unless the answer is 0.
    return AskUserDir(module.GetSendFunction(), handle, path) == 0 ? path : QString();
}

QString GetWorkFolderFromMain(const CModule* module, void* handle)
{
    return module ? GetWorkFolderFromMain(*module, handle) : QString();
}

} // namespace Common
