#pragma once

#include "gui/combo/qmlbasecombobox.h"

namespace Gui {

// QML element "QmlIconComboBox": a combo box showing the current item's picture and text.
class QmlIconComboBox : public QmlBaseComboBox
{
    Q_OBJECT
public:
    explicit QmlIconComboBox(QQuickItem* parent = nullptr);
};

} // namespace Gui
