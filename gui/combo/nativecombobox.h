#pragma once

#include <QComboBox>

namespace Gui {

// A plain, platform-drawn combo box, the widget behind the QML native combo box.
class NativeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit NativeComboBox(QWidget* parent = nullptr);
};

} // namespace Gui
