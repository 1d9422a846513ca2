#pragma once

#include <QObject>
#include <QString>

namespace Model {

// One entry of a combo box: its id, shown text and picture path, fixed at construction.
class ZQComboBoxModelItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)
public:
    ZQComboBoxModelItem(int id, const QString& text, const QString& image, QObject* parent);

    int id() const { return m_id; }
    QString text() const { return m_text; }
    QString image() const { return m_image; }

private:
    const int m_id;
    const QString m_text;
    const QString m_image;
};

} // namespace Model
