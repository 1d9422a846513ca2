#pragma once

#include "gui/qml/baseqmlform.h"
#include "gui/qml/messagestatus.h"

namespace Gui {

// A title, a body (rich text, links) and one button; every way out rejects.
class QmlMessageBox : public BaseQmlForm
{
    Q_OBJECT
public:
    QmlMessageBox(MessageStatus status, const QString& body, const QString& title, const QString& buttonText,
        QWidget* parent = nullptr);

    bool IsShowIconError() const { return m_showIconError; }

public slots:
    void CloseForm();
    // A link activated in the body.
    bool OpenLink(const QString& link);

private:
    const bool m_showIconError;
};

} // namespace Gui
