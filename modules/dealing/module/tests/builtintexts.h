#pragma once

#include "modules/dealing/module/dealingtexts.h"

#include <QByteArray>
#include <QString>
#include <QTranslator>

namespace DealingTest {

// The dealing desk's English texts, as the core's translator gives them in the terminal.
class BuiltInTexts : public QTranslator
{
public:
    QString translate(const char*, const char* key, const char*, int) const override
    {
        for (size_t i = 0; i < kDealingTextCount; ++i)
            if (qstrcmp(kDealingTexts[i].key, key) == 0)
                return QString::fromUtf8(kDealingTexts[i].text);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace DealingTest
