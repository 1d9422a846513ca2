/*
 * Declares the tip widget. Number and shift are plain stored values: setting them neither repaints
 * nor moves the tip.
 */
#pragma once

#include "modules/messages/windows/abstracttooltipwidget.h"

#include <memory>

class QLabel;

namespace MsgGui {

class TooltipDrawer;

// An onboarding tip: a numbered, word-wrapped text 288 px wide in a frame pointing at its object.
class TooltipWidget : public AbstractTooltipWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 288;

    TooltipWidget(Wrapper* pointed, QWidget* parent);

    void SetContent(const QString& text) override;
    QString GetContent() const;
    // With 0 no number is drawn.
    void SetNumber(unsigned number) { m_number = number; }
    unsigned GetNumber() const { return m_number; }
    // Added to the computed position at the next UpdatePosition, before the check for the left
    // edge.
    void SetShift(const QPoint& shift) { m_shift = shift; }
    QPoint GetShift() const { return m_shift; }
    void SetPointerType(WindowPointerType type) override;
    std::shared_ptr<TooltipDrawer> Drawer() const { return m_drawer; }

public slots:
    void UpdatePosition() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Empty until SetPointerType gets a side the factory knows; the tip paints no frame meanwhile.
    std::shared_ptr<TooltipDrawer> m_drawer;
    QLabel* m_label;
    unsigned m_number = 0;
    QPoint m_shift;
};

} // namespace MsgGui
