#pragma once

#include <QQuickPaintedItem>
#include <QVariant>
#include <memory>

namespace Gui {

class NativeComboBox;

// A QML combo box over a plain QComboBox: the face is the hidden combo box painted into the
// item, and a click opens the combo box's own list on the screen over the item. The selection
// is a row of any list model that answers the display role.
class QmlNativeComboBox : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant model READ model WRITE setModel)
    Q_PROPERTY(int indexSelected READ indexSelected WRITE setIndexSelected NOTIFY isIndexSelectedChanged)
public:
    explicit QmlNativeComboBox(QQuickItem* parent = nullptr);
    ~QmlNativeComboBox() override;

    QVariant model() const;
    int indexSelected() const;
    NativeComboBox* Box() const { return m_box.get(); }

    void paint(QPainter* painter) override;

signals:
    void isIndexSelectedChanged(int id);

protected slots:
    void OnActivatedItemContextMenu(int id);

public slots:
    void setWidth(int width);
    void setHeight(int height);
    void setModel(const QVariant& model);
    void setIndexSelected(int indexSelected);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FollowItemSize();

    std::unique_ptr<NativeComboBox> m_box;
};

} // namespace Gui
