#pragma once

#include <QUrl>
#include <QtQml/qqml.h>

// Every module compiles this library in, but QML types are process-wide: a name that some
// module registered already keeps that registration, and a second call answers its id.
namespace Gui::QmlTypes {

inline int RegisteredId(const char* uri, int major, int minor, const char* name)
{
    return qmlTypeId(uri, major, minor, name);
}

template <class T> int Register(const char* uri, int major, int minor, const char* name)
{
    const int id = RegisteredId(uri, major, minor, name);
    return id >= 0 ? id : qmlRegisterType<T>(uri, major, minor, name);
}

template <class T>
int RegisterUncreatable(const char* uri, int major, int minor, const char* name, const QString& reason)
{
    const int id = RegisteredId(uri, major, minor, name);
    return id >= 0 ? id : qmlRegisterUncreatableType<T>(uri, major, minor, name, reason);
}

int RegisterDocument(const QUrl& url, const char* uri, int major, int minor, const char* name);

// The shared documents of "ZqComponent" 1.0 (StandartBaseForm, BaseFormMessage, buttons, scroll area,
// text input, editable combo box, settings field, spin button, frame with tool tip).
void RegisterComponents();
// "IconTextCheckableButton" of "ZqComponent" 1.0, the toggle button drawn from pictures; only the
// forms that use it register it.
void RegisterToggleButton();
// QStyleItem, WheelArea, RangeModel, MenuBase, MenuBarBase and MenuItemBase under their own
// module names, 1.0.
void RegisterDesktopComponents();
// QmlIntValidator and QmlDoubleValidator under "ZqComponent" 1.0.
void RegisterValidators();

} // namespace Gui::QmlTypes
