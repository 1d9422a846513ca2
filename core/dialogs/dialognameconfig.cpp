#include "core/dialogs/dialognameconfig.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

DialogNameConfig::DialogNameConfig(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "DialogNameConfig"));
    setModal(modal);
    setSizeGripEnabled(true);

    auto* top = new QVBoxLayout(this);
    buttonGroup2 = new QGroupBox(this);
    buttonGroup2->setObjectName(QStringLiteral("buttonGroup2"));
    auto* row = new QHBoxLayout(buttonGroup2);
    lineEditFrame = new QFrame(buttonGroup2);
    lineEditFrame->setObjectName(QStringLiteral("lineEditFrame"));
    lineEditFrame->setFrameShape(QFrame::StyledPanel);
    lineEditFrame->setFrameShadow(QFrame::Sunken);
    auto* frameLayout = new QHBoxLayout(lineEditFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    lineEdit1 = new QLineEdit(lineEditFrame);
    lineEdit1->setObjectName(QStringLiteral("lineEdit1"));
    frameLayout->addWidget(lineEdit1);
    row->addWidget(lineEditFrame, 1);
    spinMajor = new QSpinBox(buttonGroup2);
    spinMajor->setObjectName(QStringLiteral("spinMajor"));
    spinMidle = new QSpinBox(buttonGroup2);
    spinMidle->setObjectName(QStringLiteral("spinMidle"));
    spinMinor = new QSpinBox(buttonGroup2);
    spinMinor->setObjectName(QStringLiteral("spinMinor"));
    for (QSpinBox* spin : { spinMajor, spinMidle, spinMinor }) {
        spin->setRange(0, 99);
        row->addWidget(spin);
    }
    top->addWidget(buttonGroup2);

    layout3 = new QGridLayout;
    layout3->setObjectName(QStringLiteral("layout3"));
    layout3->setContentsMargins(11, 11, 11, 11);
    layout3->setSpacing(6);
    buttonHelp = new QPushButton(this);
    buttonHelp->setObjectName(QStringLiteral("buttonHelp"));
    buttonOk = new QPushButton(this);
    buttonOk->setObjectName(QStringLiteral("buttonOk"));
    buttonOk->setDefault(true);
    buttonCancel = new QPushButton(this);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    layout3->addWidget(buttonHelp, 0, 0);
    layout3->setColumnStretch(1, 1);
    layout3->addWidget(buttonOk, 0, 2);
    layout3->addWidget(buttonCancel, 0, 3);
    top->addLayout(layout3);

    DialogNameConfig::languageChange();
    resize(QSize(458, 110).expandedTo(minimumSizeHint()));

    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttonOk, &QPushButton::clicked, this, &DialogNameConfig::OkExit);
    connect(buttonHelp, &QPushButton::clicked, this, &DialogNameConfig::showHelp);
}

void DialogNameConfig::languageChange()
{
    setWindowTitle(tr("Configuration name"));
    buttonGroup2->setTitle(tr("Configuration name"));
    buttonHelp->setText(tr("&Help"));
    buttonOk->setText(tr("&OK"));
    buttonCancel->setText(tr("&Cancel"));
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
