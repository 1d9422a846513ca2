#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace Marigane {

class MariganeNavigatorButton;

// The navigator's group over the frame under the cursor: four arrows that split the frame and a
// central button that fills an empty cell.
class MariganeInnerButtonGroup : public QWidget
{
    Q_OBJECT
public:
    explicit MariganeInnerButtonGroup(QWidget* parent);

    void showCentralButton(bool show);
    MariganeNavigatorButton* CentralButton() const { return m_central; }

signals:
    void InnerButtonClicked(Qt::Orientation orientation, int insert);

private:
    MariganeNavigatorButton* CreateInnerButton(
        Qt::Orientation orientation, int insert, const QList<QString>& icons, int angle);

    MariganeNavigatorButton* m_central = nullptr;
};

} // namespace Marigane
