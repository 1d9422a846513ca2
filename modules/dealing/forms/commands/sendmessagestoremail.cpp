#include "modules/dealing/forms/commands/sendmessagestoremail.h"

#include "framework/log/loghelper.h"

namespace Command {

SendMessageStoreMail::SendMessageStoreMail(const QString& title, const QString& body)
    : m_title(title)
    , m_body(body)
{
}

void SendMessageStoreMail::Execute()
{
    LogHelper::ShowLogInfo(LogTypeError, LogLevel5,
        QStringLiteral("The message store's mail is missing: the dealer message \"%1\" is not kept")
            .arg(m_title));
}

} // namespace Command
