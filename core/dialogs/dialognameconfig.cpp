#include "core/dialogs/dialognameconfig.h"

DialogNameConfig::DialogNameConfig(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "DialogNameConfig"));
    setModal(modal);
    setupUi(this);
    resize(QSize(458, 110).expandedTo(minimumSizeHint()));

    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttonOk, &QPushButton::clicked, this, &DialogNameConfig::OkExit);
    connect(buttonHelp, &QPushButton::clicked, this, &DialogNameConfig::showHelp);
}

void DialogNameConfig::languageChange()
{
    retranslateUi(this);
}

void DialogNameConfig::OkExit()
{
    qWarning("DialogNameConfig::OkExit(): Not implemented yet");
}

void DialogNameConfig::CancelEdit()
{
    qWarning("DialogNameConfig::CancelEdit(): Not implemented yet");
}

void DialogNameConfig::showHelp()
{
    qWarning("DialogNameConfig::showHelp(): Not implemented yet");
}
