/*
 * Lays out a small modal dialog with a date editor, a time editor and a check box, and moves their
 * values in and out. SetData fills the editors from a saved date-time, the user changes them, and
 * GetData packs them again. Both directions work in UTC, so an unchanged value comes back as the
 * same moment.
 */
#include "modules/chart/dialogs/datetimedlg.h"

#include "common/fonts/widgetfunctions.h"
#include "framework/module/cmodule.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include <algorithm>

DateTimeDlg::DateTimeDlg(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_data(std::make_unique<GraphModule::CFindDateData>())
    , m_dateLabel(new QLabel(this))
    , m_dateEdit(new QDateEdit(this))
    , m_timeLabel(new QLabel(this))
    , m_timeEdit(new QTimeEdit(this))
    , m_check(new QCheckBox(this))
    , m_line(new QFrame(this))
    , m_ok(new QPushButton(this))
    , m_cancel(new QPushButton(this))
{
    const CModule* module = GetModule();
    setModal(true);
    SetPaletteColor(this, QPalette::Window, QColor(240, 240, 233));
    setToolTip(module->tr("G0142"));
    setWindowTitle(module->tr("C0013"));
    setWindowIcon(QIcon(QStringLiteral(":/graphlogo.png")));

    m_dateLabel->setText(module->tr("G0140"));
    m_dateLabel->setGeometry(10, 10, 60, 20);
    m_dateEdit->setCalendarPopup(true);
    m_timeLabel->setText(module->tr("G0141"));
    m_timeLabel->setGeometry(10, 40, 60, 20);
    // Both editors end at the line's right edge, wide enough for the whole date.
    const int editWidth = std::max({ 80, m_dateEdit->sizeHint().width(), m_timeEdit->sizeHint().width() });
    // At least 20 high, but taller when the font needs it; the time editor takes the same height.
    const int editHeight = std::max(20, m_dateEdit->sizeHint().height());
    // The right edge stays at 240: a width of 80 starts at 160, one of 110 at 130.
    m_dateEdit->setGeometry(240 - editWidth, 10, editWidth, editHeight);
    m_timeEdit->setGeometry(240 - editWidth, 40, editWidth, editHeight);
    m_check->setText(module->tr("G0190"));
    m_check->setGeometry(10, 70, 230, 20);
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_line->setGeometry(10, 90, 230, 20);
    m_ok->setText(module->tr("C0049Ok"));
    m_ok->setDefault(true);
    m_ok->setGeometry(30, 110, 80, 26);
    m_cancel->setText(module->tr("C0007Cancel"));
    m_cancel->setGeometry(140, 110, 80, 26);

    // The size hint can only enlarge the 248 by 143, never shrink it.
    setFixedSize(QSize(248, 143).expandedTo(minimumSizeHint()));
    // Each call places its second widget after its first, so the chain has to be built in this
    // order.
    setTabOrder(m_dateEdit, m_timeEdit);
    setTabOrder(m_timeEdit, m_check);
    setTabOrder(m_check, m_ok);
    setTabOrder(m_ok, m_cancel);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DateTimeDlg::~DateTimeDlg() = default;

void DateTimeDlg::SetData(const GraphModule::CFindDateData& data, bool withTime)
{
    // Converted before it is split, so the day can change too: 01:30 on the 2nd at UTC+3 shows as
    // 22:30 on the 1st.
    const QDateTime saved = data.GetSavedDateTime().toUTC();
    if (withTime)
        m_timeEdit->setTime(saved.time());
    // The date and the check box follow the data even when the time is kept. Qt ignores an invalid
    // date or time, which leaves the editor as it was.
    m_dateEdit->setDate(saved.date());
    m_check->setChecked(data.IsSaveDateTime());
}

GraphModule::CFindDateData DateTimeDlg::GetData()
{
    // SetData does not touch m_data; it is written only here, and the caller gets a copy.
    m_data->SetSaveDateTime(m_check->isChecked());
    // The editors hold plain numbers, so they have to be marked as UTC to match SetData.
    m_data->SetSavedDateTime(QDateTime(m_dateEdit->date(), m_timeEdit->time(), Qt::UTC));
    return *m_data;
}

QDate DateTimeDlg::Date() const
{
    return m_dateEdit->date();
}

QTime DateTimeDlg::Time() const
{
    return m_timeEdit->time();
}

void DateTimeDlg::SetDate(const QDate& date)
{
    m_dateEdit->setDate(date);
}

void DateTimeDlg::SetTime(const QTime& time)
{
    m_timeEdit->setTime(time);
}

bool DateTimeDlg::IsChecked() const
{
    return m_check->isChecked();
}

void DateTimeDlg::SetChecked(bool checked)
{
    m_check->setChecked(checked);
}
