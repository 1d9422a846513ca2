#pragma once

#include <QMenu>

namespace MainGui {

// The level button's menu: only the highlights of its entries and the entries' own widgets show.
class MainLevelMenu : public QMenu
{
public:
    explicit MainLevelMenu(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace MainGui
