/*
 * Backs the QML properties of a menu entry with the state of one QAction, so whatever shows that
 * action follows. Most setters return early on an equal value and otherwise change the action and
 * then emit. The checked state is the exception: its signal comes from the action itself, which
 * also covers changes made by a click.
 */
#include "gui/quick/qtmenuitem.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QUrl>

QtMenuItem::QtMenuItem(QObject* parent)
    : QtMenuBase(parent)
    , m_action(new QAction)
{
    connect(m_action.get(), &QAction::triggered, this, &QtMenuItem::triggered);
    connect(m_action.get(), &QAction::toggled, this, &QtMenuItem::toggled);
}

// Defined here, where QAction is a complete type, as unique_ptr needs for deleting it.
QtMenuItem::~QtMenuItem() = default;

QString QtMenuItem::text() const
{
    return m_action->text();
}

void QtMenuItem::setText(const QString& text)
{
    if (text == m_action->text())
        return;
    m_action->setText(text);
    emit textChanged();
}

QString QtMenuItem::shortcut() const
{
    return m_action->shortcut().toString();
}

void QtMenuItem::setShortcut(const QString& shortcut)
{
    // The action gives the text back in QKeySequence's own spelling: after "ctrl+s" the property
    // reads "Ctrl+S".
    if (shortcut == this->shortcut())
        return;
    m_action->setShortcut(QKeySequence(shortcut));
    emit shortcutChanged();
}

void QtMenuItem::setIconSource(const QString& source)
{
    if (source == m_iconSource)
        return;
    m_iconSource = source;
    // QML names resources as "qrc:/x.png"; QIcon wants ":/x.png".
    const QUrl url(source);
    // A file URL becomes a plain path, and a source that is neither kind goes to QIcon unchanged.
    m_action->setIcon(QIcon(url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path()
            : url.isLocalFile()                                  ? url.toLocalFile()
                                                                 : source));
    emit iconSourceChanged();
}

bool QtMenuItem::checkable() const
{
    return m_action->isCheckable();
}

void QtMenuItem::setCheckable(bool checkable)
{
    if (checkable == m_action->isCheckable())
        return;
    m_action->setCheckable(checkable);
    emit checkableChanged();
}

bool QtMenuItem::checked() const
{
    return m_action->isChecked();
}

void QtMenuItem::setChecked(bool checked)
{
    m_action->setChecked(checked);
}

bool QtMenuItem::enabled() const
{
    return m_action->isEnabled();
}

void QtMenuItem::setEnabled(bool enabled)
{
    if (enabled == m_action->isEnabled())
        return;
    m_action->setEnabled(enabled);
    emit enabledChanged();
}

void QtMenuItem::trigger()
{
    // A checkable action flips its state first, so toggled comes before triggered.
    m_action->trigger();
}
