#include "modules/gamedealing/server/operations/coperatthread.h"

#include "framework/module/cmodule.h"
#include "modules/gamedealing/server/operations/clistoperation.h"

namespace dl_operation {

void COperatThread::Terminate()
{
    m_stop = true;
    wait();
}

void COperatThread::run()
{
    while (!m_stop) {
        if (m_list && !m_list->IsEmpty()) {
            try {
                m_list->CheckQuote();
                m_list->DoControlTime();
                msleep(1);
                m_list->DoDeadFinish();
            } catch (...) {
                // The next pass tries again.
                if (CModule* module = GetModule())
                    module->ShowLogInfo(LogTypeError, LogLevel4,
                        QStringLiteral("COperatThread: a pass over the operations failed"));
            }
        }
        msleep(10);
    }
}

} // namespace dl_operation
