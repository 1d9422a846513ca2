/*
 * Declares a menu entry whose QML properties are a front for one QAction. A menu takes that action
 * through action() and shows it, and the user's click comes back as the signals triggered and
 * toggled. Code that calls trigger() goes through the same action and so causes the same signals.
 */
#pragma once

#include "gui/quick/qtmenubase.h"

#include <QString>
#include <memory>

// "MenuItemBase": one entry of a menu, declared in QML.
class QtMenuItem : public QtMenuBase
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString shortcut READ shortcut WRITE setShortcut NOTIFY shortcutChanged)
    Q_PROPERTY(QString iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged)
    Q_PROPERTY(bool checkable READ checkable WRITE setCheckable NOTIFY checkableChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY toggled)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit QtMenuItem(QObject* parent = nullptr);
    ~QtMenuItem() override;

    QAction* action() const override { return m_action.get(); }

    QString text() const;
    void setText(const QString& text);
    QString shortcut() const;
    void setShortcut(const QString& shortcut);
    QString iconSource() const { return m_iconSource; }
    void setIconSource(const QString& source);
    bool checkable() const;
    void setCheckable(bool checkable);
    bool checked() const;
    void setChecked(bool checked);
    bool enabled() const;
    void setEnabled(bool enabled);

    Q_INVOKABLE void trigger();

signals:
    void triggered();
    void toggled(bool checked);
    void textChanged();
    void shortcutChanged();
    void iconSourceChanged();
    void checkableChanged();
    void enabledChanged();

private:
    // Made without a parent, so this pointer is the sole owner; callers of action() only borrow
    // it.
    std::unique_ptr<QAction> m_action;
    // Kept because a QIcon cannot give back the source it was made from.
    QString m_iconSource;
};
