/*
 * Forwards Qt messages of one category to a log held by weak reference, so attaching does not keep
 * that log alive. Attach installs the handler on its first call and swaps the target on each call;
 * Detach clears the target only if it is still the given log.
 */
#include "core/log/fileeventslog.h"

#include "core/log/corelog.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstring>
#include <mutex>

namespace FileEventsLog {

namespace {

// Never destroyed: a message may come from another object's destructor at exit.
std::mutex& guard()
{
    static auto* m = new std::mutex;
    return *m;
}

std::weak_ptr<CoreLog>& attached()
{
    static auto* log = new std::weak_ptr<CoreLog>;
    return *log;
}

QtMessageHandler g_previous = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && std::strcmp(context.category, "zq.files") == 0) {
        std::shared_ptr<CoreLog> log;
        {
            std::lock_guard<std::mutex> lock(guard());
            // The shared pointer taken here keeps the log alive through AddMessage, which runs
            // after the guard is released.
            log = attached().lock();
        }
        if (log)
            log->AddMessage(message, QStringLiteral("files"), 1, 4);
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

void Attach(const std::shared_ptr<CoreLog>& log)
{
    // A function-local static installs the handler once; a second installation would store handle
    // itself in g_previous and make it recurse.
    static const bool installed = (g_previous = qInstallMessageHandler(&handle), true);
    Q_UNUSED(installed);
    std::lock_guard<std::mutex> lock(guard());
    attached() = log;
}

void Detach(const CoreLog* log)
{
    std::lock_guard<std::mutex> lock(guard());
    if (attached().lock().get() == log)
        attached().reset();
}

} // namespace FileEventsLog
