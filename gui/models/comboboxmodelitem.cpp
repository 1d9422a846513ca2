/*
 * Stores the values of one action and runs its callback when clicked. The setters only replace the
 * stored value and emit nothing, so a reader sees a change the next time it asks.
 */
#include "gui/models/comboboxmodelitem.h"

namespace Model {

// Leaves the texts empty, the item enabled and the callback unset, so a click does nothing until
// the item is replaced by one with a callback.
ComboBoxModelItem::ComboBoxModelItem(QObject* parent)
    : QObject(parent)
{
}

ComboBoxModelItem::ComboBoxModelItem(const QString& text, const QString& image, bool enabled,
    std::function<void()> callback, QObject* parent, const QString& nameAction)
    : QObject(parent)
    , m_text(text)
    , m_image(image)
    , m_enabled(enabled)
    , m_callback(std::move(callback))
    , m_nameAction(nameAction)
{
}

void ComboBoxModelItem::setText(const QString& text)
{
    if (m_text != text)
        m_text = text;
}

void ComboBoxModelItem::setImage(const QString& image)
{
    if (m_image != image)
        m_image = image;
}

void ComboBoxModelItem::setEnabled(bool enabled)
{
    if (m_enabled != enabled)
        m_enabled = enabled;
}

void ComboBoxModelItem::setNameAction(const QString& nameAction)
{
    if (m_nameAction != nameAction)
        m_nameAction = nameAction;
}

void ComboBoxModelItem::Clicked() const
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (m_callback)
        m_callback();
}

} // namespace Model
