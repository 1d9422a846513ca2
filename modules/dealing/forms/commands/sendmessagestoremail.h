#pragma once

#include "modules/dealing/forms/commands/icommand.h"

#include <QString>

namespace Command {

// Keeps a dealer message as a mail of the message store. The store's mail service is not
// built yet: the command says so in the log and stores nothing.
class SendMessageStoreMail : public ICommand
{
public:
    SendMessageStoreMail(const QString& title, const QString& body);

    void Execute() override;
    const QString& GetTitle() const { return m_title; }
    const QString& GetBody() const { return m_body; }

private:
    QString m_title;
    QString m_body;
};

} // namespace Command
