#pragma once

#include <QFontMetrics>

class QFont;
class QPaintDevice;

// Font metrics whose widths are a tenth wider, so that texts measured here never clip.
class CZqFontMetrics
{
public:
    explicit CZqFontMetrics(const QFont& font);
    CZqFontMetrics(const QFont& font, QPaintDevice* device);
    explicit CZqFontMetrics(const QFontMetrics& metrics);
    CZqFontMetrics(const CZqFontMetrics&) = default;
    CZqFontMetrics& operator=(const CZqFontMetrics&) = default;

    int width(QChar c) const;
    int width(const QString& text, int length = -1) const;
    static int CorrectWidth(int width);

    const QFontMetrics& metrics() const { return m_metrics; }

private:
    QFontMetrics m_metrics;
};
