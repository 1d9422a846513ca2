#pragma once

#include "services/richtext/richtextitem.h"

#include <QFont>

namespace Common {

// The body of a news item in the news forms.
class QmlNewsBodyEdit : public RichTextItem
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
public:
    explicit QmlNewsBodyEdit(QQuickItem* parent = nullptr);

    QFont font() const { return Document()->defaultFont(); }
    // Runs of spaces kept as non-breaking spaces, so the HTML shows them as the news has them.
    static QString NormaliseSpaces(const QString& text);

public slots:
    void setText(const QString& text) override;
    void setFont(const QFont& font);

signals:
    void fontChanged();

private:
    void Measure();
};

} // namespace Common
