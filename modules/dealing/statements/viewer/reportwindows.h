#pragma once

#include "modules/dealing/statements/create/formcreatereport.h"

#include <QPointer>

class CIdsObject;
class QDialog;
class QWidget;

namespace Gui {

class FormReport;
class QmlFormDialog;

// The report viewer of one dealing window and its dialog, kept and reused for the next
// statement; the create-report form hands its answers here.
class ReportWindows : public FormCreateReport::Host
{
public:
    // The dialog's parent is the dealing window.
    explicit ReportWindows(QWidget* window);
    ~ReportWindows() override;

    // The session of the next viewer; a new session closes the viewer of the old one.
    void SetSession(CIdsObject* session);
    void ShowReportMessage(
        int status, const QString& type, const QString& sort, const QString& time) override;
    void ShowReportWindow(const CReportData& data) override;

    FormReport* GetViewer() const;
    QDialog* GetViewerDialog() const;

private:
    QPointer<QWidget> m_window;
    CIdsObject* m_session = nullptr;
    QPointer<QmlFormDialog> m_viewerDialog;
};

} // namespace Gui
