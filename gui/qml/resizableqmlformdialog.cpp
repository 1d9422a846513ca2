#include "gui/qml/resizableqmlformdialog.h"

#include "gui/qml/baseqmlform.h"

#include <QCoreApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

namespace Gui {

ResizableQmlFormDialog::ResizableQmlFormDialog(QWidget* parent, BaseQmlForm* form)
    : BaseQmlFormDialog(parent, form)
{
    // The base constructor installed the form before this part existed.
    if (form)
        ConnectForm(form);
}

// Every installed form is followed, also one that replaced the first.
void ResizableQmlFormDialog::ConnectForm(BaseQmlForm* form)
{
    connect(form, &BaseQmlForm::FormWidthChanged, this, &ResizableQmlFormDialog::OnFormWidthChanged,
        Qt::UniqueConnection);
    connect(form, &BaseQmlForm::FormHeightChanged, this, &ResizableQmlFormDialog::OnFormHeightChanged,
        Qt::UniqueConnection);
    connect(form, &BaseQmlForm::sceneResized, this, &ResizableQmlFormDialog::OnFormSceneResized,
        Qt::UniqueConnection);
}

void ResizableQmlFormDialog::OnFormWidthChanged()
{
    if (BaseQmlForm* form = GetForm())
        setFixedSize(form->GetPreferredSize());
}

void ResizableQmlFormDialog::OnFormHeightChanged()
{
    OnFormWidthChanged();
}

void ResizableQmlFormDialog::OnFormSceneResized(QSize sceneSize)
{
    setFixedSize(sceneSize);
    // Grown during a frame, the software scene graph keeps its picture of the old size: once the
    // frame is done the view takes a picture of its new size.
    QPointer<BaseQmlForm> form = GetForm();
    QTimer::singleShot(0, this, [form] {
        if (!form)
            return;
        QResizeEvent resized(form->size(), QSize());
        QCoreApplication::sendEvent(form, &resized);
        form->update();
    });
}

void ResizableQmlFormDialog::OnMoveFormDialog(int diffX, int diffY)
{
    move(x() + diffX, y() + diffY);
}

} // namespace Gui
