#include "core/dialogs/configdialog.h"

#include <QScrollBar>

ConfigDialog::ConfigDialog(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "ConfigDialog"));
    setModal(modal);
    setupUi(this);
    listConfig->sortByColumn(0, Qt::AscendingOrder);
    listViewItems->sortByColumn(0, Qt::AscendingOrder);
    listConfig->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    listConfig->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    resize(QSize(535, 403).expandedTo(minimumSizeHint()));

    connect(buttonOk, &QPushButton::released, this, &ConfigDialog::OkExit);
    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::released, this, &ConfigDialog::CancelExit);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttonHelp, &QPushButton::clicked, this, &ConfigDialog::showHelp);
    connect(comboBox3, &QComboBox::textActivated, this, &ConfigDialog::changeConfig);
    connect(m_qbAddConfig, &QPushButton::clicked, this, &ConfigDialog::AddConfig);
    connect(m_qbEditConfig, &QPushButton::clicked, this, &ConfigDialog::EditConfig);
    connect(SetAcvate, &QPushButton::clicked, this, &ConfigDialog::SetNextLoadConfig);
    connect(m_qbDelConfig, &QPushButton::released, this, &ConfigDialog::DeleteConfig);
    connect(m_qbAddItem, &QPushButton::clicked, this, &ConfigDialog::AddModule);
    connect(m_qbDelItem, &QPushButton::clicked, this, &ConfigDialog::DeleteModule);
    connect(listViewItems, &QTreeWidget::itemChanged, this, &ConfigDialog::changeModulePos);
    connect(listViewItems, &QTreeWidget::itemClicked, this, &ConfigDialog::changeModulePos);
    connect(listConfig, &QTreeWidget::itemChanged, this, &ConfigDialog::changeConfigPos);
    connect(listConfig, &QTreeWidget::itemClicked, this, &ConfigDialog::changeConfigPos);
}

void ConfigDialog::languageChange()
{
    retranslateUi(this);
}

#define ZQ_NOT_IMPLEMENTED(name) qWarning("ConfigDialog::" name ": Not implemented yet")
void ConfigDialog::changeConfig(const QString&)
{
    ZQ_NOT_IMPLEMENTED("changeConfig(const QString&)");
}
void ConfigDialog::EditConfig()
{
    ZQ_NOT_IMPLEMENTED("EditConfig()");
}
void ConfigDialog::DeleteConfig()
{
    ZQ_NOT_IMPLEMENTED("DeleteConfig()");
}
void ConfigDialog::AddModule()
{
    ZQ_NOT_IMPLEMENTED("AddModule()");
}
void ConfigDialog::OkExit()
{
    ZQ_NOT_IMPLEMENTED("OkExit()");
}
void ConfigDialog::DeleteModule()
{
    ZQ_NOT_IMPLEMENTED("DeleteModule()");
}
void ConfigDialog::changeModulePos(QTreeWidgetItem*, int)
{
    ZQ_NOT_IMPLEMENTED("changeModulePos(QTreeWidgetItem*, int)");
}
void ConfigDialog::SetNextLoadConfig()
{
    ZQ_NOT_IMPLEMENTED("SetNextLoadConfig()");
}
void ConfigDialog::changeConfigPos(QTreeWidgetItem*, int)
{
    ZQ_NOT_IMPLEMENTED("changeConfigPos(QTreeWidgetItem*, int)");
}
void ConfigDialog::AddConfig()
{
    ZQ_NOT_IMPLEMENTED("AddConfig()");
}
void ConfigDialog::CancelExit()
{
    ZQ_NOT_IMPLEMENTED("CancelExit()");
}
void ConfigDialog::showHelp()
{
    ZQ_NOT_IMPLEMENTED("showHelp()");
}
#undef ZQ_NOT_IMPLEMENTED
