#pragma once

#include <QList>
#include <QPixmap>
#include <QProxyStyle>

class QStyleOptionTab;

namespace GuiStyles {

enum TabBarButtonStates {
    TabNormal = 0,
    TabHover = 1,
    TabSelected = 2,
};

// Tabs painted from three pieces per state; neighbouring tabs overlap by the overlap margins.
class TabBarStyle : public QProxyStyle
{
public:
    TabBarStyle(int height, const double& titleOpacity, const QList<QPixmap>& left,
        const QList<QPixmap>& middle, const QList<QPixmap>& right);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget = nullptr) const override;

    void SetMarginWidthTabButton(int width);
    void SetMarginsTabButton(int left, int right);

    static TabBarButtonStates GetState(const QStyleOptionTab* option);
    void GetTabButtonImages(const QStyleOptionTab* option, TabBarButtonStates state, QPixmap& left,
        QPixmap& middle, QPixmap& right) const;
    void SetBackgroundTabButton(QPainter* painter, const QStyleOptionTab* option) const;
    void SetTitleTabButton(QPainter* painter, const QStyleOptionTab* option, const QFont& font) const;

private:
    int m_height;
    int m_marginWidth = 0;
    int m_leftOverlap = 0;
    int m_rightOverlap = 0;
    double m_titleOpacity;
    QList<QPixmap> m_left;
    QList<QPixmap> m_middle;
    QList<QPixmap> m_right;
};

} // namespace GuiStyles
