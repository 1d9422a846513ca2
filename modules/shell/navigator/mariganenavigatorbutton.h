#pragma once

#include <QPair>
#include <QPushButton>
#include <QStringList>

namespace Marigane {

// One arrow of the add-component navigator: the place it stands for and its turned pictures.
class MariganeNavigatorButton : public QPushButton
{
    Q_OBJECT
public:
    MariganeNavigatorButton(
        const QPair<Qt::Orientation, int>& place, const QList<QString>& icons, int angle, QWidget* parent);

    QPair<Qt::Orientation, int> Place() const { return m_place; }

signals:
    void NavigatorButtonClicked(Qt::Orientation orientation, int insert);

public slots:
    void OnNavigatorButtonClicked();

private:
    QPair<Qt::Orientation, int> m_place;
};

} // namespace Marigane
