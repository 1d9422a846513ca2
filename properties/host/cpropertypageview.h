#pragma once

#include <QWidget>

#include <vector>

class CPropertyHead;
struct PROPERTY;

// The editors of one property page: a box per group, an editor per item that writes the user's
// value straight into the page, and for every widget item a container whose address goes into
// the item's block while the view is built, so that the page's owner can place its own widget
// there once the view exists.
class CPropertyPageView : public QWidget
{
    Q_OBJECT

public:
    // The page must outlive the view.
    explicit CPropertyPageView(CPropertyHead& page, QWidget* parent = nullptr);

    CPropertyHead& head() const { return m_page; }
    // The container of a widget item, or null.
    QWidget* container(int group, int index) const;
    // From now on the editors leave the page alone, as when the view is on its way out.
    void detach() { m_detached = true; }

signals:
    // The user changed a value in the page.
    void edited();

private:
    QWidget* editorFor(int group, int index);
    void write(int group, int index, const QVariant& value);

    struct Container
    {
        int group;
        int index;
        QWidget* widget;
    };

    CPropertyHead& m_page;
    std::vector<Container> m_containers;
    bool m_detached = false;
};
