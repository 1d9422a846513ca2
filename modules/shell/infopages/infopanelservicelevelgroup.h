#pragma once

#include <QLabel>
#include <QPixmap>

namespace Gui {

// The small label in a service block's header: a three-part background under centred text.
class InfoPanelServiceLevelGroup : public QLabel
{
    Q_OBJECT
public:
    InfoPanelServiceLevelGroup(const QString& title, const QColor& colour, int height, QWidget* parent);

    // The width follows the text: its width plus 14.
    void SetTitle(const QString& title);
    void SetBackground(const QString& left, const QString& middle, const QString& right);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_left;
    QPixmap m_middle;
    QPixmap m_right;
};

} // namespace Gui
