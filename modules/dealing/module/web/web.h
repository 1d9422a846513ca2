#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <map>

class CWidgetIdsStandart;
class QDialog;
namespace Gui {
class FormWeb;
class WebWindow;
} // namespace Gui
Q_DECLARE_OPAQUE_POINTER(Gui::FormWeb*)

namespace Controller {

// The external links of a dealing window's account: kind 2 in the system browser, every other
// kind in one web window of its own, centred on the main window. A page whose status is the
// server's refresh code has its link asked for again.
class Web : public QObject
{
    Q_OBJECT

public:
    using LinkType = unsigned short;
    static constexpr LinkType kBrowserLink = 2;

    explicit Web(CWidgetIdsStandart* window);
    ~Web() override;

    void ShowLink(LinkType type, const QString& url);
    void UpdateRefreshCodeValue();
    int GetRefreshCode() const { return m_refreshCode; }
    // The open window of a kind; null without one.
    QDialog* GetWindow(LinkType type) const;

public slots:
    void WindowDestroyed(QObject* object);
    void OnDealOptionsChanged();
    void OnHttpStatusCoreReceived(Gui::FormWeb* formWeb, int httpStatusCode);

private:
    struct Entry
    {
        Gui::WebWindow* window;
        // The same window as a widget, known still while it is being destroyed.
        QDialog* dialog;
    };

    CWidgetIdsStandart* m_window;
    std::map<LinkType, Entry> m_windows;
    int m_refreshCode = -1;
};

} // namespace Controller
