#include "modules/quotes/listwindow/instrumentslistwindow.h"

#include "gui/quick/qmltypes.h"
#include "modules/quotes/listwindow/instrumentslistwindowmodel.h"

#include <QQmlContext>

namespace Gui {

InstrumentsListWindow::InstrumentsListWindow(Model::InstrumentsListWindowModel* model, QWidget* parent)
    : BaseForm(parent)
{
    QmlTypes::RegisterComponents();
    Context()->setContextProperty(QStringLiteral("instrumentsListModel"), model);
    Init(QStringLiteral("qrc:/InstrumentsListWindow.qml"), QStringLiteral("formInstrumentsList"));
}

// The document goes before the model it is bound to, which the caller deletes.
InstrumentsListWindow::~InstrumentsListWindow()
{
    setSource(QUrl());
}

void InstrumentsListWindow::Apply()
{
    emit Accept();
}

void InstrumentsListWindow::CloseForm()
{
    emit Reject();
}

} // namespace Gui
