// The chart window's clipboard entries; the work is the clipboard's.
#include "modules/chart/widget/crgraphwidget.h"

#include "modules/chart/clipboard/chartclipboard.h"
#include "modules/chart/widget/cchartimageexport.h"

void CRGraphWidget::CopyObjects(bool asText)
{
    ++m_copyCounter;
    m_clipboard->CopyObjects(asText);
}

void CRGraphWidget::CutObjects(bool asText)
{
    m_clipboard->CutObjects(asText);
}

void CRGraphWidget::OnCutObjects()
{
    m_clipboard->CutObjects(false);
}

// The point is not read: a study pasted on its own goes to the menu point.
void CRGraphWidget::PasteObjects(QPoint*)
{
    m_clipboard->PasteObjects();
}

void CRGraphWidget::DeleteObjects()
{
    m_clipboard->DeleteObjects();
}

void CRGraphWidget::OnBnClickedClipboard()
{
    CChartImageExport::CopyToClipboard(this);
}
