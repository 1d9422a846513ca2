/*
 * Builds the name dialog from its form and joins its buttons to virtual slots that a subclass
 * fills.
 */
#include "core/dialogs/dialognameconfig.h"

DialogNameConfig::DialogNameConfig(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "DialogNameConfig"));
    setModal(modal);
    setupUi(this);
    resize(QSize(458, 110).expandedTo(minimumSizeHint()));

    // Cancel closes the dialog directly, without passing through CancelEdit.
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // OK goes to OkExit alone, so the override must call accept itself; returning without it keeps
    // the dialog open, for instance to refuse the input.
    connect(buttonOk, &QPushButton::clicked, this, &DialogNameConfig::OkExit);
    connect(buttonHelp, &QPushButton::clicked, this, &DialogNameConfig::showHelp);
}

void DialogNameConfig::languageChange()
{
    retranslateUi(this);
}

// The form holds no behaviour: CmyNameConfig overrides every slot. A slot that reaches the form
// alone says so.
void DialogNameConfig::OkExit()
{
    qWarning("DialogNameConfig::OkExit(): the form alone has no behaviour");
}

void DialogNameConfig::CancelEdit()
{
    qWarning("DialogNameConfig::CancelEdit(): the form alone has no behaviour");
}

void DialogNameConfig::showHelp()
{
    qWarning("DialogNameConfig::showHelp(): the form alone has no behaviour");
}
