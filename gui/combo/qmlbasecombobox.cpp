#include "gui/combo/qmlbasecombobox.h"

#include "common/widgets/position/positionmapper.h"
#include "gui/combo/basecombobox.h"

#include <QAbstractItemModel>
#include <QMouseEvent>
#include <QPainter>

namespace Gui {

QmlBaseComboBox::QmlBaseComboBox(BaseComboBox* box, QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_box(box)
{
    m_box->SetPositionMapper(Common::PositionMapper::Create(this));
    m_box->setAttribute(Qt::WA_NoSystemBackground);
    m_box->setAttribute(Qt::WA_DontShowOnScreen);
    m_box->ensurePolished();
    setAcceptedMouseButtons(Qt::LeftButton);
    setImplicitWidth(m_box->width());
    setImplicitHeight(m_box->height());
    connect(this, &QQuickItem::widthChanged, this, &QmlBaseComboBox::FollowItemSize);
    connect(this, &QQuickItem::heightChanged, this, &QmlBaseComboBox::FollowItemSize);
}

QmlBaseComboBox::~QmlBaseComboBox() = default;

void QmlBaseComboBox::FollowItemSize()
{
    const int w = qRound(width());
    const int h = qRound(height());
    if (w > 0 && w != m_box->width())
        m_box->SetFixedWidth(w);
    if (h > 0 && h != m_box->height())
        m_box->SetFixedHeight(h);
    update();
}

void QmlBaseComboBox::paint(QPainter* painter)
{
    m_box->render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

QVariant QmlBaseComboBox::model() const
{
    return QVariant::fromValue(static_cast<QObject*>(m_box->model()));
}

QString QmlBaseComboBox::title() const
{
    return m_box->Title();
}

int QmlBaseComboBox::indexSelected() const
{
    return m_box->GetDefaultCurrentItem();
}

void QmlBaseComboBox::setWidth(int width)
{
    m_box->SetFixedWidth(width);
    QQuickItem::setWidth(width);
}

void QmlBaseComboBox::setHeight(int height)
{
    m_box->SetFixedHeight(height);
    QQuickItem::setHeight(height);
}

void QmlBaseComboBox::setModel(const QVariant& value)
{
    // Any item model with the id and text roles: a form of another plug-in holds its own copy of
    // the combo box model class, which a cast to this library's copy would refuse.
    auto* model = qobject_cast<QAbstractItemModel*>(value.value<QObject*>());
    m_box->SetModel(model);
    // QML may write indexSelected before the model binding: show the current item now.
    m_box->UpdateFacadeComboButton();
    // Unique, so a form setting its model again still hears each pick once.
    connect(m_box.get(), &BaseComboBox::Activated, this, &QmlBaseComboBox::OnActivatedItemContextMenu,
        Qt::UniqueConnection);
    connect(m_box.get(), &BaseComboBox::menuActivated, this, &QmlBaseComboBox::OnMenuActivated,
        Qt::UniqueConnection);
    update();
}

void QmlBaseComboBox::setFixedTitle(const QString& title)
{
    m_box->SetFixedTitle(title);
    update();
}

void QmlBaseComboBox::SetCheckedItem(int id, bool checked)
{
    m_box->SetCheckedItem(id, checked);
}

void QmlBaseComboBox::setIndexSelected(int id)
{
    m_box->SetDefaultCurrentItem(id);
    update();
    emit isIndexSelectedChanged(id);
}

void QmlBaseComboBox::OnMenuActivated()
{
    emit menuActivated();
}

void QmlBaseComboBox::OnActivatedItemContextMenu(int id)
{
    update();
    emit isIndexSelectedChanged(id);
}

void QmlBaseComboBox::mousePressEvent(QMouseEvent* event)
{
    // The classic button ignores its top two pixel rows; so does its face.
    if (event->position().y() > 1)
        event->accept();
    else
        event->ignore();
}

void QmlBaseComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (contains(event->position()))
        m_box->click();
}

} // namespace Gui
