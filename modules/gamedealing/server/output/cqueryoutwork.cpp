#include "modules/gamedealing/server/output/cqueryoutwork.h"

#include "framework/module/cmodule.h"
#include "modules/gamedealing/server/output/clistoutquery.h"

#include <exception>

namespace QueryThread {

void CQueryOutWork::Terminate()
{
    m_stop = true;
    wait();
}

void CQueryOutWork::run()
{
    while (!m_stop) {
        if (m_queue) {
            for (auto& send : m_queue->TakeDue()) {
                try {
                    send();
                } catch (...) {
                    // A failed send ends only itself.
                    if (CModule* module = GetModule())
                        module->ShowLogInfo(LogTypeError, LogLevel4,
                            QStringLiteral("CQueryOutWork: a send to a client failed"));
                }
            }
        }
        msleep(10);
    }
}

} // namespace QueryThread
