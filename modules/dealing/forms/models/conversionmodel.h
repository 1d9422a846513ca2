#pragma once

#include <QObject>
#include <QString>

namespace Model {

// Money texts of the dealing forms' QML ("conversionModel"), in the system's number format.
class ConversionModel : public QObject
{
    Q_OBJECT
public:
    explicit ConversionModel(QObject* parent = nullptr);

    // The value with that many decimals, and a "+" before a positive one when asked.
    Q_INVOKABLE QString ToString(double value, int digits, bool withSign) const;
    Q_INVOKABLE QString ToString(int value) const;
    // A whole number written with group separators; 0 when the text is no number.
    Q_INVOKABLE int ToInt(const QString& text) const;
};

} // namespace Model
