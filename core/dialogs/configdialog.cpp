/*
 * Builds the dialog from its form and wires the widgets to virtual slots. A connection made with a
 * pointer to a virtual member calls the override of the object's real class, so the wiring here
 * serves a subclass without being repeated there. The slots in this class only log a warning,
 * apart from languageChange, which sets the form's texts again.
 */
#include "core/dialogs/configdialog.h"

#include <QScrollBar>

ConfigDialog::ConfigDialog(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "ConfigDialog"));
    setModal(modal);
    setupUi(this);
    // Both lists are kept in ascending order of their first column.
    listConfig->sortByColumn(0, Qt::AscendingOrder);
    listViewItems->sortByColumn(0, Qt::AscendingOrder);
    listConfig->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    listConfig->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The larger value wins in each direction: a minimum hint of 560 by 380 would give 560 by 403.
    resize(QSize(535, 403).expandedTo(minimumSizeHint()));

    // A button emits released before clicked, so OkExit has finished its work by the time accept
    // closes the dialog. Joining both to one signal would make the result depend on the order of
    // these lines.
    connect(buttonOk, &QPushButton::released, this, &ConfigDialog::OkExit);
    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::released, this, &ConfigDialog::CancelExit);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttonHelp, &QPushButton::clicked, this, &ConfigDialog::showHelp);
    // textActivated comes only from a choice by the user; filling the box or setting its index
    // from code does not call changeConfig.
    connect(comboBox3, &QComboBox::textActivated, this, &ConfigDialog::changeConfig);
    connect(m_qbAddConfig, &QPushButton::clicked, this, &ConfigDialog::AddConfig);
    connect(m_qbEditConfig, &QPushButton::clicked, this, &ConfigDialog::EditConfig);
    connect(SetAcvate, &QPushButton::clicked, this, &ConfigDialog::SetNextLoadConfig);
    connect(m_qbDelConfig, &QPushButton::released, this, &ConfigDialog::DeleteConfig);
    connect(m_qbAddItem, &QPushButton::clicked, this, &ConfigDialog::AddModule);
    connect(m_qbDelItem, &QPushButton::clicked, this, &ConfigDialog::DeleteModule);
    // itemChanged also fires when code alters an item, and a click that alters one can raise both
    // signals, so the slot has to bear repeated calls and calls made while the list is being
    // filled.
    connect(listViewItems, &QTreeWidget::itemChanged, this, &ConfigDialog::changeModulePos);
    connect(listViewItems, &QTreeWidget::itemClicked, this, &ConfigDialog::changeModulePos);
    connect(listConfig, &QTreeWidget::itemChanged, this, &ConfigDialog::changeConfigPos);
    connect(listConfig, &QTreeWidget::itemClicked, this, &ConfigDialog::changeConfigPos);
}

void ConfigDialog::languageChange()
{
    retranslateUi(this);
}

// The form holds no behaviour: CMyConfigDialog overrides every slot. A slot that reaches the form
// alone says so.
#define ZQ_FORM_ALONE(name) qWarning("ConfigDialog::" name ": the form alone has no behaviour")
void ConfigDialog::changeConfig(const QString&)
{
    // The macro joins its argument to other literals, so it must be a string literal; the result
    // is also the format string, where a percent sign would be read as a conversion.
    ZQ_FORM_ALONE("changeConfig(const QString&)");
}
void ConfigDialog::EditConfig()
{
    ZQ_FORM_ALONE("EditConfig()");
}
void ConfigDialog::DeleteConfig()
{
    ZQ_FORM_ALONE("DeleteConfig()");
}
void ConfigDialog::AddModule()
{
    ZQ_FORM_ALONE("AddModule()");
}
// The warning does not stop the dialog from closing, because clicked is joined to accept
// separately.
void ConfigDialog::OkExit()
{
    ZQ_FORM_ALONE("OkExit()");
}
void ConfigDialog::DeleteModule()
{
    ZQ_FORM_ALONE("DeleteModule()");
}
void ConfigDialog::changeModulePos(QTreeWidgetItem*, int)
{
    ZQ_FORM_ALONE("changeModulePos(QTreeWidgetItem*, int)");
}
void ConfigDialog::SetNextLoadConfig()
{
    ZQ_FORM_ALONE("SetNextLoadConfig()");
}
void ConfigDialog::changeConfigPos(QTreeWidgetItem*, int)
{
    ZQ_FORM_ALONE("changeConfigPos(QTreeWidgetItem*, int)");
}
void ConfigDialog::AddConfig()
{
    ZQ_FORM_ALONE("AddConfig()");
}
void ConfigDialog::CancelExit()
{
    ZQ_FORM_ALONE("CancelExit()");
}
void ConfigDialog::showHelp()
{
    ZQ_FORM_ALONE("showHelp()");
}
#undef ZQ_FORM_ALONE
