/*
 * Runs a small fixed-size dialog that offers a list of time frames and turns the chosen row into a
 * period. The constructor lays the widgets out by hand and gives them the form's own texts;
 * SetupForReport then fills the list and puts the chart module's texts in their place. Only the
 * row index links the list to the periods, so the names must come in the order of the table in
 * EntryPeriod.
 */
#include "modules/chart/dialogs/timeframeform.h"

#include "framework/module/cmodule.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

TimeFrameForm::TimeFrameForm(QWidget* parent, const char*, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_frame(new QFrame(this))
    , m_cancel(new QPushButton(m_frame))
    , m_ok(new QPushButton(m_frame))
    , m_label(new QLabel(m_frame))
    , m_comboBox(new QComboBox(m_frame))
{
    setModal(modal);
    // Equal minimum and maximum sizes pin the dialog, which is why the children can use absolute
    // positions without a layout.
    setMinimumSize(351, 110);
    setMaximumSize(351, 110);
    setBaseSize(351, 110);
    setBackgroundRole(QPalette::Window);
    m_frame->setGeometry(0, 0, 360, 110);
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Sunken);
    m_frame->setBackgroundRole(QPalette::Window);
    m_cancel->setGeometry(220, 80, 82, 25);
    m_ok->setGeometry(60, 80, 82, 25);
    m_ok->setDefault(true);
    m_label->setGeometry(10, 10, 250, 50);
    m_label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_label->setWordWrap(true);
    m_comboBox->setGeometry(270, 30, 76, 20);
    Retranslate();
    resize(QSize(351, 110).expandedTo(minimumSizeHint()));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TimeFrameForm::Retranslate()
{
    setWindowTitle(tr("Time Frame"));
    m_cancel->setText(tr("Cancel"));
    m_ok->setText(tr("OK"));
    m_label->setText(tr("Choose time frame for report graph:"));
}

void TimeFrameForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void TimeFrameForm::SetupForReport(const QStringList& entries)
{
    const CModule* module = GetModule();
    m_comboBox->clear();
    m_comboBox->addItems(entries);
    m_comboBox->setCurrentIndex(3);
    m_label->setText(module->tr("G0197"));
    m_ok->setText(module->tr("C0049Ok"));
    m_cancel->setText(module->tr("C0007Cancel"));
    setWindowTitle(module->tr("G0198"));
}

namePeriod TimeFrameForm::EntryPeriod(int entry)
{
    static const namePeriod periods[kEntryCount] = { { 'I', 1, 0 }, { 'I', 5, 0 }, { 'I', 10, 0 },
        { 'I', 60, 0 }, { 'I', 180, 0 }, { 'D', 1, 0 }, { 'W', 1, 0 }, { 'M', 1, 0 }, { 'Y', 1, 0 } };
    // An index outside 0-8 falls back to entry 3, 60 minutes. That covers the -1 an empty combo
    // box reports.
    return entry >= 0 && entry < kEntryCount ? periods[entry] : periods[3];
}

namePeriod TimeFrameForm::CurrentPeriod() const
{
    return EntryPeriod(m_comboBox->currentIndex());
}
