#include "core/dialogs/configdialog.h"

#include "core/dialogs/ctreewidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
void setUpList(QTreeWidget* list)
{
    list->setColumnCount(2);
    list->setSortingEnabled(true);
    list->sortByColumn(0, Qt::AscendingOrder);
    list->setRootIsDecorated(false);
    list->setFrameShape(QFrame::Box);
    list->setFrameShadow(QFrame::Plain);
}

QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

ConfigDialog::ConfigDialog(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "ConfigDialog"));
    setModal(modal);
    setSizeGripEnabled(true);
    auto* top = new QVBoxLayout(this);

    LabelTitle = new QLabel(this);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelTitle->setAutoFillBackground(true);
    QPalette yellow = LabelTitle->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    LabelTitle->setPalette(yellow);
    LabelTitle->setFrameShape(QFrame::StyledPanel);
    LabelTitle->setWordWrap(true);
    LabelTitle->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    top->addWidget(LabelTitle);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    Widget8 = new QWidget(tabWidget);
    Widget8->setObjectName(QStringLiteral("Widget8"));
    auto* page1 = new QHBoxLayout(Widget8);
    listConfig = new CTreeWidget(Widget8);
    listConfig->setObjectName(QStringLiteral("listConfig"));
    setUpList(listConfig);
    listConfig->setAllColumnsShowFocus(true);
    listConfig->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    listConfig->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    page1->addWidget(listConfig, 1);
    auto* configButtons = new QVBoxLayout;
    m_qbAddConfig = button(Widget8, "m_qbAddConfig");
    m_qbEditConfig = button(Widget8, "m_qbEditConfig");
    SetAcvate = button(Widget8, "SetAcvate");
    m_qbDelConfig = button(Widget8, "m_qbDelConfig");
    configButtons->addWidget(m_qbAddConfig);
    configButtons->addWidget(m_qbEditConfig);
    configButtons->addSpacing(12);
    configButtons->addWidget(SetAcvate);
    configButtons->addSpacing(12);
    configButtons->addWidget(m_qbDelConfig);
    configButtons->addStretch(1);
    page1->addLayout(configButtons);
    tabWidget->addTab(Widget8, QString());

    Widget9 = new QWidget(tabWidget);
    Widget9->setObjectName(QStringLiteral("Widget9"));
    auto* page2 = new QVBoxLayout(Widget9);
    buttonGroup3 = new QGroupBox(Widget9);
    buttonGroup3->setObjectName(QStringLiteral("buttonGroup3"));
    auto* groupLayout = new QHBoxLayout(buttonGroup3);
    comboBox3 = new QComboBox(buttonGroup3);
    comboBox3->setObjectName(QStringLiteral("comboBox3"));
    comboBox3->setEditable(false);
    groupLayout->addWidget(comboBox3);
    page2->addWidget(buttonGroup3);
    auto* itemsRow = new QHBoxLayout;
    listViewItems = new QTreeWidget(Widget9);
    listViewItems->setObjectName(QStringLiteral("listViewItems"));
    setUpList(listViewItems);
    itemsRow->addWidget(listViewItems, 1);
    auto* itemButtons = new QVBoxLayout;
    m_qbAddItem = button(Widget9, "m_qbAddItem");
    m_qbDelItem = button(Widget9, "m_qbDelItem");
    itemButtons->addWidget(m_qbAddItem);
    itemButtons->addWidget(m_qbDelItem);
    itemButtons->addStretch(1);
    itemsRow->addLayout(itemButtons);
    page2->addLayout(itemsRow);
    tabWidget->addTab(Widget9, QString());
    top->addWidget(tabWidget, 1);

    Layout1 = new QHBoxLayout;
    Layout1->setObjectName(QStringLiteral("Layout1"));
    Layout1->setContentsMargins(0, 0, 0, 0);
    Layout1->setSpacing(6);
    buttonHelp = button(this, "buttonHelp");
    buttonOk = button(this, "buttonOk");
    buttonOk->setDefault(true);
    buttonCancel = button(this, "buttonCancel");
    Layout1->addWidget(buttonHelp);
    Layout1->addStretch(1);
    Layout1->addWidget(buttonOk);
    Layout1->addWidget(buttonCancel);
    top->addLayout(Layout1);

    ConfigDialog::languageChange();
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
    setWindowTitle(tr("Configurations"));
    LabelTitle->setText(tr("Below there is a list of all configurations."));
    tabWidget->setTabText(0, tr("List of configurations"));
    tabWidget->setTabText(1, tr("List of modules"));
    listConfig->setHeaderLabels({ tr("Name"), tr("Version") });
    listViewItems->setHeaderLabels({ tr("Name"), tr("Version") });
    m_qbAddConfig->setText(tr("Add"));
    m_qbEditConfig->setText(tr("Edit"));
    SetAcvate->setText(tr("Activate"));
    m_qbDelConfig->setText(tr("Delete"));
    buttonGroup3->setTitle(tr("List of configurations"));
    m_qbAddItem->setText(tr("Add"));
    m_qbDelItem->setText(tr("Delete"));
    buttonHelp->setText(tr("&Help"));
    buttonOk->setText(tr("&OK"));
    buttonCancel->setText(tr("&Cancel"));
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
