#pragma once

#include "modules/dealing/statements/create/formcreatereport.h"

#include <QPointer>

class CIdsObject;
class QDialog;
class QWidget;

namespace Gui {

class FormReport;
class SimpleQmlFormDialog;

// The report viewer of one dealing window and its window, reused for the next statement until
// the user closes it; the create-report form hands its answers here.
class ReportWindows : public FormCreateReport::Host
{
public:
    // The report window's parent: the dealing window's panel place, or the window itself.
    explicit ReportWindows(QWidget* window);
    void SetParent(QWidget* parent) { m_window = parent; }
    ~ReportWindows() override;

    // The session of the next viewer; a new session closes the viewer of the old one.
    void SetSession(CIdsObject* session);
    void ShowReportMessage(
        int status, const QString& type, const QString& sort, const QString& time) override;
    void ShowReportWindow(const CReportData& data) override;

    FormReport* GetViewer() const;
    QDialog* GetViewerDialog() const;

private:
    void CreateWindow(FormReport* viewer);

    QPointer<QWidget> m_window;
    CIdsObject* m_session = nullptr;
    QPointer<SimpleQmlFormDialog> m_viewerDialog;
};

} // namespace Gui
