/*
 * Declares the text item that QML forms configure through properties for selection, automatic
 * height and colours. Rendering, link handling and the selection itself stay in the base class,
 * which this class drives through its protected methods.
 */
#pragma once

#include "services/richtext/richtextitem.h"

namespace Common {

// Module texts of the QML forms: confirmations, dealer messages, notices.
class QmlTextEdit : public RichTextItem
{
    Q_OBJECT
    Q_PROPERTY(bool isSelectionEnabled READ isSelectionEnabled WRITE setIsSelectionEnabled NOTIFY
            isSelectionEnabledChanged)
    Q_PROPERTY(
        bool heightAutoAdjust READ heightAutoAdjust WRITE setHeightAutoAdjust NOTIFY heightAutoAdjustChanged)
    Q_PROPERTY(QColor textBackground READ textBackground WRITE setTextBackground NOTIFY textBackgroundChanged)
    Q_PROPERTY(QColor textForeground READ textForeground WRITE setTextForeground NOTIFY textForegroundChanged)
public:
    explicit QmlTextEdit(QQuickItem* parent = nullptr);

    // Reads the base class's flag, so there is no second copy to keep in step.
    bool isSelectionEnabled() const { return SelectionEnabled(); }
    bool heightAutoAdjust() const { return m_heightAutoAdjust; }
    QColor textBackground() const { return m_background; }
    QColor textForeground() const { return m_foreground; }

    // Registers the item types of this folder as "ZqComponent" 1.0.
    static void RegisterTypes();

public slots:
    // Also fits the height when heightAutoAdjust is on, before textChanged is emitted.
    void setText(const QString& text) override;
    void setIsSelectionEnabled(bool isSelectionEnabled);
    void setHeightAutoAdjust(bool heightAutoAdjust);
    void setTextBackground(const QColor& textBackground);
    void setTextForeground(const QColor& textForeground);

signals:
    void isSelectionEnabledChanged();
    void heightAutoAdjustChanged();
    void textBackgroundChanged();
    void textForegroundChanged();

protected:
    // With heightAutoAdjust on, a new width wraps the text differently and so leads to a new
    // height.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    bool m_heightAutoAdjust = false;
    // The values behind the two colour properties. Painting uses the base class's copies, so a
    // change here must be passed on with SetColors.
    QColor m_background = Qt::white;
    QColor m_foreground = Qt::black;
};

} // namespace Common
