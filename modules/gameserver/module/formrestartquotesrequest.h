#pragma once

#include "gui/qml/baseqmlform.h"

namespace Gui {

// Asks whether to replay the game again; accepted means "Restart".
class FormRestartQuotesRequest : public BaseQmlForm
{
    Q_OBJECT
public:
    FormRestartQuotesRequest(const QString& title, const QString& body, const QString& restartText,
        const QString& logOffText, QWidget* parent = nullptr);

public slots:
    void Restart();
    void LogOffGameMode();
    bool OpenLink(const QString& link);
};

} // namespace Gui
