#pragma once

#include "gui/qml/baseform.h"

namespace Gui {

// A notice: title, rich-text message and an optional support link.
class FormMessage : public BaseForm
{
    Q_OBJECT
public:
    FormMessage(const QString& message, const QString& messageTitle, const QString& textSupport = QString(),
        const QString& urlSupport = QString());

public slots:
    void CloseForm() { emit Reject(); }
    void OnClickedUrl(const QString& url);
};

} // namespace Gui
