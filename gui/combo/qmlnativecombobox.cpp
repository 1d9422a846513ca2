/*
 * Paints a hidden QComboBox into a Qt Quick item and opens that box's own list on a click. The
 * size flows from the item to the box, while the model and the selection live in the box, and the
 * getters read them from there. A choice made in the list comes back through the box's activated
 * signal, which repaints the item and tells QML the row.
 */
#include "gui/combo/qmlnativecombobox.h"

#include "gui/combo/nativecombobox.h"

#include <QAbstractListModel>
#include <QMouseEvent>
#include <QPainter>

namespace Gui {

QmlNativeComboBox::QmlNativeComboBox(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_box(std::make_unique<NativeComboBox>())
{
    m_box->setAttribute(Qt::WA_DontShowOnScreen);
    // Polished first, so that the size hint read next reflects the final style and font.
    m_box->ensurePolished();
    m_box->resize(m_box->sizeHint());
    setAcceptedMouseButtons(Qt::LeftButton);
    setImplicitWidth(m_box->width());
    setImplicitHeight(m_box->height());
    connect(m_box.get(), &QComboBox::activated, this, &QmlNativeComboBox::OnActivatedItemContextMenu);
    connect(m_box.get(), &QComboBox::currentIndexChanged, this, [this] { update(); });
    connect(this, &QQuickItem::widthChanged, this, &QmlNativeComboBox::FollowItemSize);
    connect(this, &QQuickItem::heightChanged, this, &QmlNativeComboBox::FollowItemSize);
}

QmlNativeComboBox::~QmlNativeComboBox() = default;

void QmlNativeComboBox::FollowItemSize()
{
    const int w = qRound(width());
    const int h = qRound(height());
    // A size of zero, as before the first layout, leaves the box alone, and so does an unchanged
    // one. An item 119.6 wide rounds to 120 and is passed on once.
    if (w > 0 && w != m_box->width())
        m_box->setFixedWidth(w);
    if (h > 0 && h != m_box->height())
        m_box->setFixedHeight(h);
    update();
}

void QmlNativeComboBox::paint(QPainter* painter)
{
    // DrawChildren alone leaves out the window background, so the scene behind the item can show
    // around the face.
    m_box->render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

QVariant QmlNativeComboBox::model() const
{
    return QVariant::fromValue(static_cast<QObject*>(m_box->model()));
}

int QmlNativeComboBox::indexSelected() const
{
    return m_box->currentIndex();
}

void QmlNativeComboBox::OnActivatedItemContextMenu(int id)
{
    update();
    emit isIndexSelectedChanged(id);
}

void QmlNativeComboBox::setWidth(int width)
{
    // The box is resized first, so the widthChanged that follows finds it at the right width and
    // leads to just a repaint.
    m_box->setFixedWidth(width);
    QQuickItem::setWidth(width);
}

void QmlNativeComboBox::setHeight(int height)
{
    m_box->setFixedHeight(height);
    QQuickItem::setHeight(height);
}

void QmlNativeComboBox::setModel(const QVariant& value)
{
    // A value that holds no QAbstractListModel is ignored, and the present model stays.
    if (auto* model = qobject_cast<QAbstractListModel*>(value.value<QObject*>())) {
        m_box->setModel(model);
        update();
    }
}

void QmlNativeComboBox::setIndexSelected(int row)
{
    m_box->setCurrentIndex(row);
    update();
}

void QmlNativeComboBox::mousePressEvent(QMouseEvent* event)
{
    // The press has to be accepted, or the item would not receive the release that opens the list.
    event->accept();
}

void QmlNativeComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the item cancels the click; without a window there is no place on the
    // screen to open at.
    if (!contains(event->position()) || !window())
        return;
    // The combo box is never shown; standing where the item is on the screen, it opens its
    // list where the user expects it.
    m_box->move(mapToGlobal(QPointF(0, 0)).toPoint());
    m_box->showPopup();
}

} // namespace Gui
