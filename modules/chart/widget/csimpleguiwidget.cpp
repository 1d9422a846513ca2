#include "modules/chart/widget/csimpleguiwidget.h"

#include "api/propertymessages.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/context/chartcontext.h"

CSimpleGUIWidget::CSimpleGUIWidget(
    ChartContext* context, void* handle, QWidget* parent, QWidget*, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_handle(handle)
    , m_context(context)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setMouseTracking(true);
    if (m_context)
        m_mainWindow
            = m_context->GetInterface(QStringLiteral("MAINWINDOW"), QString(), QStringLiteral("QUORVEL"));
}

int CSimpleGUIWidget::SendToMainWindow(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    if (!m_context || !m_context->GetSendFunction())
        return -1;
    return m_context->GetSendFunction()(m_mainWindow, message, p1, p2);
}

void CSimpleGUIWidget::ShowPropertyPage()
{
    int32_t open = 0;
    if (SendToMainWindow(
            PROP_AUTOSCROLL_VALUE, reinterpret_cast<ZQ_WPARAM>(&page()), reinterpret_cast<ZQ_LPARAM>(&open))
            == -1
        || open != 0)
        return;
    SendToMainWindow(PROP_SHOW_PROPERTY_PAGE, reinterpret_cast<ZQ_WPARAM>(&page()), 0);
}
