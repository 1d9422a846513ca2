#pragma once

#include <QLabel>

namespace Gui {

// A label that reports every mouse release.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void released();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace Gui
