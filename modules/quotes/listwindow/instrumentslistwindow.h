#pragma once

#include "gui/qml/baseform.h"

namespace Model {
class InstrumentsListWindowModel;
}

namespace Gui {

// The window that adds several instruments at once ("qrc:/InstrumentsListWindow.qml"); the
// model stays the caller's.
class InstrumentsListWindow : public BaseForm
{
    Q_OBJECT
public:
    explicit InstrumentsListWindow(Model::InstrumentsListWindowModel* model, QWidget* parent = nullptr);
    ~InstrumentsListWindow() override;

public slots:
    void Apply();
    void CloseForm();
};

} // namespace Gui
