// The least a start-up of the terminal's kind needs, for the start-up bench: Xerces initialised,
// the application object, Qt Quick on the software renderer (the terminal's choice on a machine
// without a graphics device) and one shown window holding one small QML form. Ends at SIGTERM.

#include <QApplication>
#include <QQmlComponent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QVBoxLayout>
#include <QWidget>

#include <csignal>
#include <unistd.h>
#include <xercesc/util/PlatformUtils.hpp>

namespace {

extern "C" void EndFloor(int)
{
    ::_exit(0);
}

const char* const Form = "import QtQuick 2.15\n"
                         "Rectangle { width: 400; height: 300; color: \"white\"\n"
                         "    Text { anchors.centerIn: parent; text: \"Login\" } }\n";

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGTERM, EndFloor);
    xercesc::XMLPlatformUtils::Initialize("en_US");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QQuickWidget(&window);
    form->setResizeMode(QQuickWidget::SizeRootObjectToView);
    layout->addWidget(form);
    QQmlComponent component(form->engine());
    component.setData(Form, QUrl());
    form->setContent(QUrl(), &component, component.create());
    window.resize(400, 300);
    window.show();
    return application.exec();
}
