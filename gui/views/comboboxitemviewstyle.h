#pragma once

#include <QProxyStyle>

class QStyleOptionViewItem;

namespace GuiStyles {

// The drop-down list of a combo box: rows of one height, the current row half-lit.
class ComboBoxItemViewStyle : public QProxyStyle
{
public:
    ComboBoxItemViewStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget = nullptr) const override;

    void SetHeightComboBoxItem(int height);
    void SetCurentItemBackground(
        const QStyleOptionViewItem* option, QPainter* painter, const QWidget* widget) const;
    void SetTextComboBoxItem(
        const QStyleOptionViewItem* option, QPainter* painter, const QWidget* widget) const;

private:
    int m_itemHeight = 22;
};

} // namespace GuiStyles
