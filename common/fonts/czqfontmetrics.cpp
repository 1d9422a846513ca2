/*
 * Measures with QFontMetrics and passes each width through CorrectWidth.
 */
#include "common/fonts/czqfontmetrics.h"

CZqFontMetrics::CZqFontMetrics(const QFont& font)
    : m_metrics(font)
{
}

CZqFontMetrics::CZqFontMetrics(const QFont& font, QPaintDevice* device)
    : m_metrics(font, device)
{
}

CZqFontMetrics::CZqFontMetrics(const QFontMetrics& metrics)
    : m_metrics(metrics)
{
}

int CZqFontMetrics::width(QChar c) const
{
    return CorrectWidth(m_metrics.horizontalAdvance(c));
}

int CZqFontMetrics::width(const QString& text, int length) const
{
    return CorrectWidth(m_metrics.horizontalAdvance(text, length));
}

int CZqFontMetrics::CorrectWidth(int width)
{
    // The fraction is dropped: 15 gives 16.5 and so 16, while widths from 1 to 9 stay unchanged.
    return int(width * 1.1);
}
