/*
 * Finds the entry function of the message web library on first use and calls it for each pop-up's
 * page view.
 */
#include "modules/messages/windows/messagebodylibrary.h"

#include "framework/module/cmodule.h"
#include "services/files/bundlelibrary.h"

#include <QStringList>

namespace MsgGui {

namespace {

const char kLibraryName[] = "/Web/libZqMessageWeb.so";

ZqMessageBodyEntry Entry()
{
    static ZqMessageBodyEntry entry = nullptr;
    static bool tried = false;
    if (tried)
        return entry;
    // Set before the lookup, so a failure is remembered as well: later pop-ups get null without
    // another search, and the error is logged once.
    tried = true;
    QStringList errors;
    entry = reinterpret_cast<ZqMessageBodyEntry>(
        Common::ResolveBundleLibrary(kLibraryName, ZQ_MESSAGE_BODY_ENTRY, errors));
    CModule* module = GetModule();
    if (!entry && module)
        module->ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("Message store: no message web library could be loaded, pop-ups show no page %1")
                .arg(errors.join(QLatin1String("; "))));
    return entry;
}

} // namespace

MessageBody* MessageBodyLibrary::Create(QWidget* parent, MessageBodyHandlers handlers)
{
    const ZqMessageBodyEntry entry = Entry();
    return entry ? entry(parent, std::move(handlers)) : nullptr;
}

} // namespace MsgGui
