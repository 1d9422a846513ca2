/*
 * Lets the user edit a name and three version numbers. The constructors copy a record into the
 * widgets and set the translated texts; OkExit copies the widgets back into m_record and accepts.
 * Until then m_record keeps its defaults, so record() holds the user's input only after
 * acceptance.
 */
#include "core/dialogs/cmynameconfig.h"

#include "core/dialogs/confighelp.h"
#include "core/host/ccore.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
QString text(const char* key)
{
    // Without a core the key itself is shown, so the dialog can still be built.
    return lpDataCore ? lpDataCore->getTranslateCore(key) : QString::fromLatin1(key);
}
} // namespace

CmyNameConfig::CmyNameConfig(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : CmyNameConfig(transNameConfig(), parent, name, modal, flags)
{
}

CmyNameConfig::CmyNameConfig(
    const transNameConfig& record, QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : DialogNameConfig(parent, name, modal, flags)
{
    Show(record);
    setFixedSize(size());
    setWindowFlags(
        windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint);
    CmyNameConfig::languageChange();
}

void CmyNameConfig::Show(const transNameConfig& record)
{
    lineEdit1->setText(record.name);
    // QSpinBox clamps a value outside its range, so such a version number would come back changed.
    spinMajor->setValue(record.major);
    spinMidle->setValue(record.middle);
    spinMinor->setValue(record.minor);
}

void CmyNameConfig::languageChange()
{
    setWindowTitle(text("CO0010"));
    buttonGroup2->setTitle(text("CO0011"));
    buttonHelp->setText(text("C0081"));
    buttonCancel->setText(text("C0007Cancel"));
}

void CmyNameConfig::OkExit()
{
    // An empty name leaves the dialog open and m_record untouched; a name of blanks passes.
    if (lineEdit1->text().isEmpty())
        return;
    m_record.name = lineEdit1->text();
    m_record.minor = spinMinor->value();
    m_record.middle = spinMidle->value();
    m_record.major = spinMajor->value();
    accept();
}

void CmyNameConfig::CancelEdit()
{
    reject();
}

void CmyNameConfig::showHelp()
{
    ShowConfigurationHelp();
}
