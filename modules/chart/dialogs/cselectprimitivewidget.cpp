/*
 * Shows a fixed-size modal panel with a message, a list of the chart's visible lines and the
 * select and cancel buttons. FillListBox fills the combo box and m_primitives in step, so the
 * current index leads back to a line. The panel does not accept or reject itself: buttons, keys
 * and the window's close button all end in slots of the chart, and the template mode decides which
 * slot a selection calls.
 */
#include "modules/chart/dialogs/cselectprimitivewidget.h"

#include "api/instrumentrecords.h"
#include "api/uiservicemessages.h"
#include "common/utf16/fixedutf16.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/dialogs/buttoncancel.h"
#include "modules/chart/dialogs/buttonhelp.h"
#include "modules/chart/geometry/chartutil.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstring>

namespace {
const QColor kLightYellow(255, 255, 153);

// A line without a GetDpa record gets an empty name, which passes the filter on deal names in
// FillListBox.
QString ItemName(const CRPrimitive* line)
{
    return line->GetDpa() ? Common::FixedUtf16Text(line->GetDpa()->name.name) : QString();
}

// Both parts have to agree: equal lengths of different kinds are different periods.
bool SamePeriod(const namePeriod& a, const namePeriod& b)
{
    return a.kind == b.kind && a.lenPeriod == b.lenPeriod;
}
} // namespace

CSelectPrimitiveWidget::CSelectPrimitiveWidget(CRGraphWidget* chart, QString title, QString source,
    void* data, QString, const coreNameInstrument* instrument, bool templateMode)
    : QDialog(chart,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_chart(chart)
    , m_source(std::move(source))
    , m_title(std::move(title))
    , m_data(data)
    , m_message(new QLabel(this))
    , m_sourceLabel(new QLabel(this))
    , m_comboBox(new QComboBox(this))
    , m_templateMode(templateMode)
{
    const ChartContext* module = chart->Context();
    setModal(true);
    resize(400, 128);
    // Centres the panel over the chart in screen coordinates, so the size has to be set before:
    // over a chart of 1000 by 600 the offset is (300, 236).
    move(chart->mapToGlobal(QPoint(0, 0))
        + QPoint((chart->width() - width()) / 2, (chart->height() - height()) / 2));
    setWindowTitle(m_title);

    // One pixel hangs over the left, top and right edges, so of the box frame only the bottom line
    // shows, at y 54.
    m_message->setGeometry(-1, -1, width() + 2, 56);
    SetBackgroundColor(m_message, kLightYellow);
    m_message->setIndent(5);
    m_message->setFrameShape(QFrame::Box);
    m_message->setWordWrap(true);
    // The template name comes from a file: shown as text, never as markup.
    m_message->setText(module->tr("G0058Message") + QStringLiteral(" <b>")
        + QFileInfo(m_source).completeBaseName().toHtmlEscaped() + QStringLiteral("</b>. ")
        + module->tr("G0084Message") + QLatin1Char('.'));

    m_sourceLabel->setText(module->tr("C0012DataSource"));
    m_sourceLabel->setGeometry(10, 65, 130, 20);
    SetBackgroundColor(m_sourceLabel, Qt::white);
    m_comboBox->setGeometry(155, 65, 235, 20);
    // Needs the combo box, which the initializer list has already made.
    FillListBox(instrument);

    m_help = new gui::ButtonHelp(QStringLiteral("?"), this);
    m_help->setGeometry(10, 100, 23, 23);
    connect(m_help, &QPushButton::clicked, this, &CSelectPrimitiveWidget::OnHelp);
    m_select = new QPushButton(module->tr("C0033Select"), this);
    m_select->setGeometry(155, 100, 145, 23);
    m_select->setDefault(true);
    m_select->setAutoDefault(true);
    // The same choice as in Select, which serves the keyboard; a change to one has to be made in
    // the other.
    if (m_templateMode)
        connect(m_select, &QPushButton::clicked, chart, &CRGraphWidget::OnApplyTemplate);
    else
        connect(m_select, &QPushButton::clicked, chart, &CRGraphWidget::OnSelectPrimitive);
    m_cancel = new gui::ButtonCancel(module->tr("C0007Cancel"), this);
    m_cancel->setGeometry(310, 100, 80, 23);
    connect(m_cancel, &QPushButton::clicked, chart, &CRGraphWidget::OnCancelSelectPrimitive);
    setFixedSize(size());
}

void CSelectPrimitiveWidget::FillListBox(const coreNameInstrument* instrument)
{
    static const char* const deals[]
        = { "Deal long", "Deal short", "Order long", "Order short", "Close long", "Close short" };
    // Both lists are emptied and filled together, so entry i of the combo box is m_primitives[i].
    // Display names may repeat, hence lines are found by index and not by text.
    m_primitives.clear();
    m_comboBox->clear();
    for (int g = 0; g < m_chart->GetIndicatorCount(); ++g) {
        const CRIndicator* group = m_chart->GetIndicator(g);
        for (int i = 0; i < group->GetCount(); ++i) {
            CRPrimitive* line = (*group)[i];
            if (!line->IsVisible())
                continue;
            const QString name = ItemName(line);
            // Lines with exactly one of these names are left out, whatever their display name
            // says.
            if (std::any_of(std::begin(deals), std::end(deals),
                    [&](const char* d) { return name == QLatin1String(d); }))
                continue;
            m_primitives.push_back(line);
            m_comboBox->addItem(line->GetDisplayName());
        }
    }
    // The first entry added to the empty combo box became the current one, and it stays so without
    // an instrument or a match.
    if (!instrument)
        return;
    const QString wanted = Common::FixedUtf16Text(instrument->name);
    for (size_t i = 0; i < m_primitives.size(); ++i) {
        const CRPrimitive* line = m_primitives[i];
        const QString name = ItemName(line);
        // On a report chart these lines stay in the list for the user to pick but are not
        // preselected.
        if (m_chart->IsReportChart() && (name == QLatin1String("St deal") || name == QLatin1String("St")))
            continue;
        // The first line with the same name and period wins; later ones are not looked at.
        if (name == wanted && SamePeriod(line->GetDpa()->name.period, instrument->period)) {
            m_comboBox->setCurrentIndex(int(i));
            return;
        }
    }
}

CRPrimitive* CSelectPrimitiveWidget::GetCurrentPrimitive() const
{
    const int index = m_comboBox->currentIndex();
    // An empty combo box has index -1, which gives null.
    return index >= 0 && index < int(m_primitives.size()) ? m_primitives[size_t(index)] : nullptr;
}

void CSelectPrimitiveWidget::SelectPrimitiveInCombo(const CRPrimitive* primitive)
{
    // Compares pointers, so another line with the same name does not match.
    const auto entry = std::find(m_primitives.begin(), m_primitives.end(), primitive);
    if (entry != m_primitives.end())
        m_comboBox->setCurrentIndex(int(entry - m_primitives.begin()));
}

void CSelectPrimitiveWidget::OnHelp()
{
    // The buffer lives on the stack, so the page name is valid only while the send call runs.
    char16_t page[1024];
    std::memset(page, 0, sizeof page);
    Common::SetFixedUtf16Text(page, QStringLiteral("gr_win1.htm"));
    const ChartContext* module = m_chart->Context();
    // Without a send function the help button does nothing.
    if (ZQ_SEND_MESSAGE send = module->GetSendFunction())
        send(module->GetCoreHandle(), CORE_SHOW_GLOBAL_HELP, reinterpret_cast<ZQ_WPARAM>(page), 0);
}

void CSelectPrimitiveWidget::Cancel()
{
    m_chart->OnCancelSelectPrimitive();
}

void CSelectPrimitiveWidget::Select()
{
    if (m_templateMode)
        m_chart->OnApplyTemplate();
    else
        m_chart->OnSelectPrimitive();
}

void CSelectPrimitiveWidget::keyPressEvent(QKeyEvent* event)
{
    // The base class is not called: its Escape handling would reject the dialog without telling
    // the chart. Other keys have no effect here.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Select();
        break;
    case Qt::Key_Escape:
        Cancel();
        break;
    default:
        break;
    }
}

void CSelectPrimitiveWidget::closeEvent(QCloseEvent* event)
{
    // Refusing the close event sends the title bar's close button down the same path as Escape and
    // the cancel button.
    event->ignore();
    Cancel();
}

void CSelectPrimitiveWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The white band behind the label and combo box covers rows 55 to 94. The yellow area is 56
    // rows high and painted last, so row 55 ends up yellow.
    painter.fillRect(QRect(0, 55, width(), 40), Qt::white);
    painter.fillRect(QRect(QPoint(0, 0), m_message->size()), kLightYellow);
}
