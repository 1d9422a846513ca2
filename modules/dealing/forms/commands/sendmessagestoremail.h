#pragma once

#include "modules/dealing/forms/commands/icommand.h"

#include <QString>

class CIdsObject;

namespace Command {

// Keeps a dealer message as a mail of the message store and shows it.
class SendMessageStoreMail : public ICommand
{
public:
    SendMessageStoreMail(CIdsObject* session, const QString& title, const QString& body);

    void Execute() override;
    const QString& GetTitle() const { return m_title; }
    const QString& GetBody() const { return m_body; }

private:
    CIdsObject* m_session;
    QString m_title;
    QString m_body;
};

} // namespace Command
