#pragma once

#include "api/pentypes.h"

#include <QColor>
#include <QString>

#include <functional>

namespace CommonData::Private {

// One line a calculation object draws: its name, width, colour and pen type, and the object's
// accessors of each when it has them.
class LineProperties
{
public:
    LineProperties(const QString& name, int width, const QColor& color, eCoreTypeShowPen type);
    LineProperties(const QString& name, std::function<void(int)> setWidth, std::function<int()> getWidth,
        std::function<void(QColor)> setColor, std::function<QColor()> getColor,
        std::function<void(eCoreTypeShowPen)> setType, std::function<eCoreTypeShowPen()> getType);

    QString GetName() const { return m_name; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    QColor GetColor() const { return m_color; }
    void SetColor(const QColor& color) { m_color = color; }
    eCoreTypeShowPen GetLineType() const { return m_type; }
    void SetLineType(eCoreTypeShowPen type) { m_type = type; }

    // Pushes the stored values through the bound setters.
    void Apply() const;
    // Pulls the values from the bound getters.
    void Reset();

private:
    std::function<void(int)> m_setWidth;
    std::function<int()> m_getWidth;
    std::function<void(QColor)> m_setColor;
    std::function<QColor()> m_getColor;
    std::function<void(eCoreTypeShowPen)> m_setType;
    std::function<eCoreTypeShowPen()> m_getType;
    QString m_name;
    int m_width;
    QColor m_color;
    eCoreTypeShowPen m_type;
};

} // namespace CommonData::Private
