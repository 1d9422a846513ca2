#pragma once

#include "framework/wrappers/cabstractmodulewrapper.h"

#include <QString>

#include <memory>
#include <vector>

struct namePeriod;
struct zqDataPointArray;

// One language of the news module's list.
struct NewsLanguage
{
    QString code;
    QString name;
};

// The news window component ("Windowcomponent", "QUORVEL", "zqNewsVantor").
class CNewsfeedModuleWrapper : public CAbstractModuleWrapper
{
public:
    bool ShowNewsBody(void* ignored, long newsId) const;
    bool SetIndicatorInstrument(void* owner, int value) const;
    // The news module applies the language to every news indicator, whichever owner is named.
    bool SetIndicatorLanguage(void* owner, int index) const;
    std::vector<std::shared_ptr<NewsLanguage>> GetNewsLanguages() const;
    std::vector<zqDataPointArray*> GetIndicatorsDataPointArrays(void* item) const;
    std::vector<zqDataPointArray*> GetIndicatorsDataPointArrays(void* item, zqDataPointArray* input) const;
    // A news indicator item of the news module for the instrument; null on failure.
    void* SubscribeOnRealTimeNews(const QString& instrument, const namePeriod& period, int parameter) const;
    void* SubscribeOnRealTimeNews(
        const QString& instrument, const zqDataPointArray* array, int parameter) const;

protected:
    void* InitHandle() const override;
};
