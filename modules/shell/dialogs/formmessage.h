#pragma once

#include "gui/qml/baseform.h"

namespace Gui {

// A notice: title, rich-text message, an optional support link and an optional text the user
// can select and copy (an address to open by hand).
class FormMessage : public BaseForm
{
    Q_OBJECT
public:
    FormMessage(const QString& message, const QString& messageTitle, const QString& textSupport = QString(),
        const QString& urlSupport = QString(), const QString& copyText = QString());

    QString GetCopyText() const { return m_copyText; }

public slots:
    void CloseForm() { emit Reject(); }
    void OnClickedUrl(const QString& url);
    // Puts the copyable text on the clipboard.
    void CopyText();

private:
    QString m_copyText;
};

} // namespace Gui
