/*
 * Keeps the armed state of the line drawing tools in step with the tool bar's model and picks the
 * cursor that goes with it. Both switch handlers read the state back from the model, which may
 * have refused the switch, and then notify the auto level switch manager. A hidden chart ignores
 * the switches and keeps its old state.
 */
#include "modules/chart/widget/cdrawingtoolarming.h"

#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QMessageBox>
#include <QPixmap>

#include <vector>

namespace {

CDrawingToolArming::InformationBox& InstalledBox()
{
    static CDrawingToolArming::InformationBox box;
    return box;
}

} // namespace

void CDrawingToolArming::SetInformationBox(InformationBox box)
{
    InstalledBox() = std::move(box);
}

QCursor CDrawingToolArming::DrawingCursor()
{
    // The hot spot is given as the top left corner; by default Qt would take the middle of the
    // pixmap.
    return QCursor(QPixmap(QStringLiteral(":/graphcusor.png")), 0, 0);
}

void CDrawingToolArming::OnCreateLineChanged(bool on)
{
    if (!m_widget->isVisible())
        return;
    GraphGui::GraphToolBarModel* model = m_widget->GetToolbarModel();
    if (on) {
        std::vector<CRPrimitive*> lines;
        m_widget->GetAllPrimitives(lines, true);
        bool bars = false;
        for (const CRPrimitive* line : lines) {
            const bool instrument = line->GetIndicator() && line->GetIndicator()->IsRoot();
            // One instrument line with data and a time frame other than ticks is enough, even when
            // other instruments on the chart show ticks.
            bars = bars || (instrument && line->GetDpa() && !line->IsTickTimeFrame());
        }
        if (!bars) {
            const QString title = QStringLiteral("Warning");
            const QString text = QStringLiteral("It is not possible to build line on ticks chart");
            QWidget* parent = m_widget->Context()->GetMainWindow();
            if (InstalledBox()) {
                InstalledBox()(parent, title, text);
            } else {
                // Opened without a nested event loop, so the tool bar's switch returns at once;
                // without a main window the box goes with the chart.
                auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok,
                    parent ? parent : static_cast<QWidget*>(m_widget));
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->open();
            }
            // Switched off before the model is read below, so a refused tool leaves m_armed false.
            model->SetCreateArbitraryLine(false);
        }
    }
    m_armed = model->GetCreateArbitraryLine();
    m_widget->Context()->GetAutoLevelSwitchManager().OnDrawAnyLine();
}

void CDrawingToolArming::OnCreateHLineChanged(bool)
{
    if (!m_widget->isVisible())
        return;
    // One flag serves both tools, so it follows the switch that was handled last. There is no
    // ticks check for horizontal lines.
    m_armed = m_widget->GetToolbarModel()->GetCreateHorizontalLine();
    m_widget->Context()->GetAutoLevelSwitchManager().OnDrawHorizontalLine();
}

void CDrawingToolArming::ClearStateLSButton()
{
    // Cleared directly, since on a hidden chart the handlers return before they touch the flag.
    m_armed = false;
    m_widget->GetToolbarModel()->SetCreateArbitraryLine(false);
    m_widget->GetToolbarModel()->SetCreateHorizontalLine(false);
}

void CDrawingToolArming::Enter()
{
    // The count must be refreshed before it is tested below. An armed tool over a chart with no
    // lines or no history gets the forbidden cursor.
    m_widget->UpdatePrimitiveCount();
    if (!m_armed)
        m_widget->ResetCursor();
    else if (m_widget->GetPrimitiveCount() > 0 && m_widget->HasHistory())
        m_widget->setCursor(DrawingCursor());
    else
        m_widget->setCursor(Qt::ForbiddenCursor);
}
