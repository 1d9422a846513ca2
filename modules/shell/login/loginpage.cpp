#include "modules/shell/login/loginpage.h"

#include "modules/shell/login/formauthorization.h"

#include <QPaintEvent>
#include <QPainter>
#include <QQuickItem>
#include <QtMath>

namespace MainGui {

LoginPage::LoginPage(QWidget* parent)
    : QWidget(parent)
    , m_form(new FormAuthorization(this))
    , m_color(palette().window().color())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_form, &QQuickWidget::statusChanged, this, &LoginPage::WatchRoot);
    WatchRoot();
}

void LoginPage::WatchRoot()
{
    QQuickItem* root = m_form->rootObject();
    if (!root)
        return;
    m_color = root->property("color").value<QColor>();
    // The form resizes itself to its scene; the page keeps the panel where it was.
    connect(root, &QQuickItem::implicitWidthChanged, this, &LoginPage::Place, Qt::UniqueConnection);
    connect(root, &QQuickItem::implicitHeightChanged, this, &LoginPage::Place, Qt::UniqueConnection);
    Place();
    update();
}

void LoginPage::Place()
{
    QQuickItem* root = m_form->rootObject();
    if (!root)
        return;
    const QSize panel(qCeil(root->implicitWidth()), qCeil(root->implicitHeight()));
    // Centred as anchors.centerIn places an item: half the page less half the panel, each rounded up.
    m_form->move((width() + 1) / 2 - (panel.width() + 1) / 2, (height() + 1) / 2 - (panel.height() + 1) / 2);
}

void LoginPage::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), m_color);
}

void LoginPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place();
}

} // namespace MainGui
