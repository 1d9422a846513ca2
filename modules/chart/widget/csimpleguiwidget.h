#pragma once

#include "properties/model/cpropertyhead.h"

#include <QWidget>

class ChartContext;

// A module window that owns a property page and shows it through the main window, which it
// finds when it is built.
class CSimpleGUIWidget : public QWidget, public CPropertyHead
{
    Q_OBJECT
public:
    CSimpleGUIWidget(ChartContext* context, void* handle, QWidget* parent, QWidget* second, const char* name,
        Qt::WindowFlags flags);

    virtual int Create() { return 0; }
    virtual void ShowPropertyPage();
    virtual void ApplyPropertyPage(PROPERTY_CHANGE*) { }

    void* GetMainWindowInterface() const { return m_mainWindow; }

protected:
    // Sends to the main window; -1 without a send function.
    int SendToMainWindow(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;

private:
    void* m_mainWindow = nullptr;
    void* m_handle;
    ChartContext* m_context;
};
