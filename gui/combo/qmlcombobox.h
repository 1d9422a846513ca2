#pragma once

#include "gui/combo/qmlbasecombobox.h"

namespace Gui {

// QML element "QmlComboBox": a text combo box.
class QmlComboBox : public QmlBaseComboBox
{
    Q_OBJECT
public:
    explicit QmlComboBox(QQuickItem* parent = nullptr);
};

} // namespace Gui
