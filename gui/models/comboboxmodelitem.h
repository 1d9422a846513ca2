/*
 * Declares the object that a combo box model keeps for each row and that QML reads through its
 * properties. The values come in through the long constructor or the setters, and a click runs the
 * stored callback through Clicked.
 */
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace Model {

// One action of a menu or combo box: text, picture, enabled flag, action name and what a click runs.
class ComboBoxModelItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString image READ image WRITE setImage)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(QString nameAction READ nameAction WRITE setNameAction)
public:
    explicit ComboBoxModelItem(QObject* parent = nullptr);
    // The callback can be given only here, as there is no setter for it. The parent owns the item;
    // ComboBoxModel passes its own parent or itself.
    ComboBoxModelItem(const QString& text, const QString& image, bool enabled, std::function<void()> callback,
        QObject* parent, const QString& nameAction);

    QString text() const { return m_text; }
    QString image() const { return m_image; }
    bool enabled() const { return m_enabled; }
    QString nameAction() const { return m_nameAction; }

    void setText(const QString& text);
    void setImage(const QString& image);
    void setEnabled(bool enabled);
    void setNameAction(const QString& nameAction);

    // Const because the item itself does not change; the callback may still change whatever it
    // captured.
    void Clicked() const;

private:
    QString m_text;
    QString m_image;
    bool m_enabled = true;
    // May be empty, which makes the item one without an action.
    std::function<void()> m_callback;
    QString m_nameAction;
};

} // namespace Model
