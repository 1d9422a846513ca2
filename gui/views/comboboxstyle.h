#pragma once

#include <QList>
#include <QPixmap>
#include <QProxyStyle>

namespace GuiStyles {

// Combo boxes drawn as a three-piece button; the label shows only a fixed title when one is set.
class ComboBoxStyle : public QProxyStyle
{
public:
    enum StatesComboBoxButton {
        Normal = 0,
        Hover = 1,
        Pressed = 2,
    };

    ComboBoxStyle(const QList<QPixmap>& left, const QList<QPixmap>& middle, const QList<QPixmap>& right);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

    void SetFixedTitleComboBox(const QString& title);
    void SetLeftMarginTitle(int margin);
    static StatesComboBoxButton GetState(const QStyleOption* option);

private:
    QList<QPixmap> m_left;
    QList<QPixmap> m_middle;
    QList<QPixmap> m_right;
    QString m_fixedTitle;
    int m_leftMarginTitle = 0;
};

} // namespace GuiStyles
