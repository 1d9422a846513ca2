#pragma once

#include "services/richtext/richtextitem.h"

#include <QFont>

namespace Components {

// The headline of one row of a news panel: rich text with links, as tall as its text.
class QmlNewsTitleViewer : public Common::RichTextItem
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ getFont WRITE setFont NOTIFY fontChanged)
public:
    explicit QmlNewsTitleViewer(QQuickItem* parent = nullptr);

    QFont getFont() const { return Document()->defaultFont(); }

    // A press the row took, at a point of the row (three items up): opens the link under it.
    Q_INVOKABLE void onParentMousePress(double x, double y);

public slots:
    // Runs of spaces survive as non-breaking spaces; a single space stays a space.
    void setText(const QString& text) override;
    void setFont(const QFont& font);

signals:
    void fontChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void FitHeight();
};

} // namespace Components
