#pragma once

#include "gui/qml/baseform.h"

class CBaseClassLS;

namespace Model {
class ZQComboBoxModel;
}

namespace Gui {

// The colour form of a drawing object: the seven palette colours, Save, Cancel and Remove.
class BaseLSPropertyWidget : public BaseForm
{
    Q_OBJECT
    // Remove needs the line's series to name the line to the core.
    Q_PROPERTY(bool canDelete READ canDelete CONSTANT)
public:
    BaseLSPropertyWidget(QWidget* parent, CBaseClassLS* object);

    bool canDelete() const;
    Model::ZQComboBoxModel* colors() const { return m_colors; }

public slots:
    void Apply();
    void Cancel();
    // Posts the deletion and closes: the line goes when the event loop delivers it.
    void Delete();

private:
    CBaseClassLS* m_object;
    Model::ZQComboBoxModel* m_colors;
};

} // namespace Gui
