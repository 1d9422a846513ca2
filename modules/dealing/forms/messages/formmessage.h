#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"
#include "modules/dealing/forms/messages/dealingmessagestatus.h"

namespace Gui {

// The dealing module's message box. A success shows its text alone and plays element 7; any
// other status adds the event code under the text, and an error plays element 8.
class FormMessage : public DealingBaseForm
{
    Q_OBJECT
public:
    // No event code: -1.
    FormMessage(ids::CIdsBase* session, DealingMessageStatus status, int eventCode, const QString& message,
        const QString& title);

    // The line the event code adds to the text: empty for -1, "M" before the terminal's own codes.
    static QString EventCodeLine(int eventCode);
    // The text without control characters (a server's text may carry them): a line break or a tab
    // becomes a space, any other is dropped.
    static QString Printable(const QString& text);
    void PlaySound(int element);

public slots:
    void CloseForm();
    // A link of the text, opened in the system's browser.
    void OpenLink(const QString& link);
};

} // namespace Gui
