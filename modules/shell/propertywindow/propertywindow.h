#pragma once

#include "api/zqtypes.h"
#include "properties/host/cpropertypageview.h"
#include "properties/model/cpropertyhead.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QDialogButtonBox;
class QPushButton;
class QScrollArea;
struct PROPERTY_PAGE;

namespace MainGui {

// The main window's property window: it shows one page of another module at a time, on a copy
// of its own, and hands the user's values back to the page's owner (10054) when the user applies
// them, or the page unapplied when the user cancels, closes the window or another page takes its
// place. It opens when asked to show properties (10041); a page sent while it is closed is only
// kept in mind, so that a chart taking focus never opens it.
class PropertyWindow : public QDialog
{
    Q_OBJECT

public:
    using Sender = std::function<int(void* to, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)>;

    PropertyWindow(Sender send, QWidget* parent);
    ~PropertyWindow() override;

    // 10041: opens with the page that comes next, or else, once the request is over, with the
    // last page kept in mind.
    int ShowProperties();
    // 10051 and 10052: shows the page while the window is open or asked to open; a page shown
    // already is refilled from its owner's values.
    int ShowPage(PROPERTY_PAGE* page);
    // 10055: the owner drops the page; the window forgets it without writing into it.
    int PageClosed(PROPERTY_PAGE* page);
    // 10057: whether this owner's page is the one shown.
    bool IsShown(const PROPERTY_PAGE* page) const;

    PROPERTY_PAGE* ShownPage() const { return m_shown; }
    CPropertyPageView* View() const { return m_view; }
    QPushButton* ApplyButton() const;

    void accept() override;
    void reject() override;

private:
    void Apply();
    void OpenKept();
    void Show(PROPERTY_PAGE* page);
    // Takes the page away; its owner gets it back with the action when asked.
    void Drop(bool handBack, int action);
    int HandBack(int action);
    static void ClearWidgetItems(PROPERTY_PAGE* page);

    Sender m_send;
    QScrollArea* m_area;
    QDialogButtonBox* m_buttons;
    QPointer<CPropertyPageView> m_view;
    CPropertyHead m_copy;
    PROPERTY_PAGE* m_shown = nullptr;
    PROPERTY_PAGE* m_kept = nullptr;
    bool m_asked = false;
};

} // namespace MainGui
