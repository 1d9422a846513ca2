#pragma once

#include "gui/qml/baseqmlformdialog.h"

#include <QSize>

namespace Gui {

// A host that keeps its fixed size equal to its form's size while the form changes it.
class ResizableQmlFormDialog : public BaseQmlFormDialog
{
    Q_OBJECT
public:
    ResizableQmlFormDialog(QWidget* parent, BaseQmlForm* form);

public slots:
    void OnFormWidthChanged();
    void OnFormHeightChanged();
    void OnFormSceneResized(QSize sceneSize);
    void OnMoveFormDialog(int diffX, int diffY);

protected:
    void ConnectForm(BaseQmlForm* form) override;
};

} // namespace Gui
