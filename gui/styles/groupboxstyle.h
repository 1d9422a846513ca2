#pragma once

#include <QList>
#include <QPixmap>
#include <QProxyStyle>

class QStyleOptionGroupBox;

namespace GuiStyles {

// Group boxes painted from nine pieces: 0 top-left, 1 top, 2 top-right, 3 right, 4 bottom-right,
// 5 bottom, 6 bottom-left, 7 left, 8 centre. No title, check box or frame is drawn.
class GroupBoxStyle : public QProxyStyle
{
public:
    explicit GroupBoxStyle(const QList<QPixmap>& pieces);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

    void SetBackground(QPainter* painter, const QStyleOptionGroupBox* option) const;

private:
    QList<QPixmap> m_pieces;
};

} // namespace GuiStyles
