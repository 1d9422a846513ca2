#pragma once

#include <QAction>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>

namespace GuiStyles {

// Paints a timeframe bar's separator, lit while its action is checked. It belongs to the
// separator's widget, which the tool bar deletes later than the action.
class TimeframeSeparatorStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Over Fusion, as the buttons.
    TimeframeSeparatorStyle(const QAction* action, QObject* parent);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

private:
    QPointer<const QAction> m_action;
    // Loaded at the first paint.
    mutable QPixmap m_litPiece;
    mutable QPixmap m_normalPiece;
    mutable bool m_piecesLoaded = false;
};

} // namespace GuiStyles
