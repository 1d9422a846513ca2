#include "gui/models/zqcomboboxmodelitem.h"

namespace Model {

ZQComboBoxModelItem::ZQComboBoxModelItem(int id, const QString& text, const QString& image, QObject* parent)
    : QObject(parent)
    , m_id(id)
    , m_text(text)
    , m_image(image)
{
}

} // namespace Model
