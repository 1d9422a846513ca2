#pragma once

#include <QQuickPaintedItem>
#include <QVariant>
#include <memory>

namespace Gui {

class BaseComboBox;

// A QML combo box: a Qt Quick face painted by a hidden classic combo box, whose styled
// drop-down menu opens under the item on the screen.
class QmlBaseComboBox : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant model READ model WRITE setModel)
    Q_PROPERTY(QString title READ title WRITE setFixedTitle)
    Q_PROPERTY(int indexSelected READ indexSelected WRITE setIndexSelected NOTIFY isIndexSelectedChanged)
public:
    QmlBaseComboBox(BaseComboBox* box, QQuickItem* parent);
    ~QmlBaseComboBox() override;

    QVariant model() const;
    QString title() const;
    int indexSelected() const;
    BaseComboBox* Box() const { return m_box.get(); }

    void paint(QPainter* painter) override;

signals:
    void isIndexSelectedChanged(int id);
    void menuActivated();

public slots:
    void setWidth(int width);
    void setHeight(int height);
    void setModel(const QVariant& model);
    void setFixedTitle(const QString& title);
    void SetCheckedItem(int id, bool checked);
    void setIndexSelected(int indexSelected);
    void OnMenuActivated();

protected slots:
    void OnActivatedItemContextMenu(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FollowItemSize();

    std::unique_ptr<BaseComboBox> m_box;
};

} // namespace Gui
