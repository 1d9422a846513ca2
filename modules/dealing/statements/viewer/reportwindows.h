#pragma once

#include "modules/dealing/statements/create/formcreatereport.h"

#include <QPointer>

class CIdsObject;
class QWidget;

namespace Gui {

class FormReport;
class QmlFormDialog;

// The statement windows of one dealing window: the create-report form and the one report
// viewer, which is kept and reused for the next statement.
class ReportWindows : public FormCreateReport::Host
{
public:
    // The dialogs' parent is the dealing window.
    explicit ReportWindows(QWidget* window);
    ~ReportWindows() override;

    // The create-report form for the session, non-modal; nothing while the session is busy or
    // while one is open.
    void ShowStartReport(CIdsObject* session, bool busy);
    void ShowReportMessage(
        int status, const QString& type, const QString& sort, const QString& time) override;
    void ShowReportWindow(const CReportData& data) override;
    // Closes the windows when the session goes.
    void SetSession(CIdsObject* session);

    QDialog* GetCreateDialog() const;
    FormReport* GetViewer() const;
    QDialog* GetViewerDialog() const;

private:
    QPointer<QWidget> m_window;
    CIdsObject* m_session = nullptr;
    QPointer<QmlFormDialog> m_create;
    QPointer<QmlFormDialog> m_viewerDialog;
};

} // namespace Gui
