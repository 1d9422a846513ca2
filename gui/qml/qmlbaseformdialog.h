#pragma once

#include "gui/qml/baseform.h"

namespace Gui {

// A confirmation: a message with an accept and a reject button. Only the accept button accepts.
class QmlBaseFormDialog : public BaseForm
{
    Q_OBJECT
public:
    QmlBaseFormDialog(
        const QString& title, const QString& message, const QString& acceptLabel, const QString& rejectLabel);

public slots:
    void CloseForm();
    void Apply();
};

} // namespace Gui
