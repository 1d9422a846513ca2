/*
 * Opens the statement viewer on first use, then refills the same one and brings its window to the
 * front. Both Show methods ask GetViewer first, and CreateWindow puts a new form into a dialog
 * that deletes itself on close. The QPointer to that dialog then turns null, so the next statement
 * gets a new viewer.
 */
#include "modules/dealing/statements/viewer/reportwindows.h"

#include "gui/qml/simpleqmlformdialog.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/statements/viewer/formreport.h"

namespace Gui {

ReportWindows::ReportWindows(QWidget* window)
    : m_window(window)
{
}

ReportWindows::~ReportWindows()
{
    delete m_viewerDialog.data();
}

void ReportWindows::SetSession(CIdsObject* session)
{
    if (session == m_session)
        return;
    // Deleted before the session changes, since its form was built on the old one. A null pointer
    // is harmless here.
    delete m_viewerDialog.data();
    m_session = session;
}

void ReportWindows::ShowReportMessage(
    int status, const QString& type, const QString& sort, const QString& time)
{
    FormReport* viewer = GetViewer();
    if (!viewer) {
        viewer = new FormReport(m_session);
        viewer->FillReport(status, type, sort, time);
        CreateWindow(viewer);
    } else {
        viewer->FillReport(status, type, sort, time);
    }
    // FillReport sets the title on the form, so it is copied to the dialog around it.
    m_viewerDialog->setWindowTitle(viewer->windowTitle());
    m_viewerDialog->show();
    m_viewerDialog->raise();
}

void ReportWindows::ShowReportWindow(const CReportData& data)
{
    FormReport* viewer = GetViewer();
    if (!viewer) {
        viewer = new FormReport(m_session, data);
        CreateWindow(viewer);
    } else {
        viewer->FillHtmlReport(data);
    }
    m_viewerDialog->show();
    m_viewerDialog->raise();
}

void ReportWindows::CreateWindow(FormReport* viewer)
{
    m_viewerDialog = new SimpleQmlFormDialog(m_window, viewer);
    m_viewerDialog->setMinimumSize(1024, 683);
    m_viewerDialog->setAttribute(Qt::WA_DeleteOnClose);
}

FormReport* ReportWindows::GetViewer() const
{
    return m_viewerDialog ? qobject_cast<FormReport*>(m_viewerDialog->GetForm()) : nullptr;
}

QDialog* ReportWindows::GetViewerDialog() const
{
    return m_viewerDialog.data();
}

} // namespace Gui
