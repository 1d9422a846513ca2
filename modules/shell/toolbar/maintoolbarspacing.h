#pragma once

#include <QWidget>

namespace MainGui {

// An empty gap of fixed width in the main tool bar.
class MainToolBarSpacing : public QWidget
{
public:
    MainToolBarSpacing(QWidget* parent, int width);
};

} // namespace MainGui
