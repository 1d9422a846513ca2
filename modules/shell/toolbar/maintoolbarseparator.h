#pragma once

#include <QWidget>

namespace MainGui {

// The line between two button groups of the main tool bar, 13 pixels wide.
class MainToolBarSeparator : public QWidget
{
public:
    explicit MainToolBarSeparator(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace MainGui
