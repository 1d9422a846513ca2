#include "modules/messages/windows/messagebodylibrary.h"

#include "framework/module/cmodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <dlfcn.h>

namespace MsgGui {

namespace {

const char kLibraryName[] = "/Web/libZqMessageWeb.so";

void Anchor() { }

// Beside the library this code is in (the plug-in), then in the bundle's plug-in folder.
QStringList Candidates()
{
    QStringList paths;
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&Anchor), &info) && info.dli_fname)
        paths << QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath()
                + QLatin1String(kLibraryName);
    paths << QCoreApplication::applicationDirPath() + QStringLiteral("/../PlugIns")
            + QLatin1String(kLibraryName);
    return paths;
}

ZqMessageBodyEntry Entry()
{
    static ZqMessageBodyEntry entry = nullptr;
    static bool tried = false;
    if (tried)
        return entry;
    tried = true;
    QStringList errors;
    for (const QString& path : Candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        // The library stays mapped for the rest of the run.
        QLibrary library(path);
        entry = reinterpret_cast<ZqMessageBodyEntry>(library.resolve(ZQ_MESSAGE_BODY_ENTRY));
        if (entry)
            return entry;
        errors << library.errorString();
    }
    if (CModule* module = GetModule())
        module->ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("Message store: no message web library could be loaded, pop-ups show no page %1")
                .arg(errors.join(QLatin1String("; "))));
    return nullptr;
}

} // namespace

MessageBody* MessageBodyLibrary::Create(QWidget* parent, MessageBodyHandlers handlers)
{
    const ZqMessageBodyEntry entry = Entry();
    return entry ? entry(parent, std::move(handlers)) : nullptr;
}

} // namespace MsgGui
