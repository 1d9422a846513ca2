#pragma once

#include <QPixmap>
#include <QWidget>

namespace Gui {

// The 7-pixel strip between a dealing window's positions panel and its side panel.
class PositionSeparatorWidget : public QWidget
{
public:
    explicit PositionSeparatorWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
};

} // namespace Gui
