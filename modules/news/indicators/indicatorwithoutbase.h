#pragma once

#include "modules/news/indicators/cnewsindicator.h"

namespace NewsfeedModule {

// The latest news of a store as a plain series, one point per news, oldest first; the news
// window's list. Its instrument filter works on a symbol chosen from the module's list.
class IndicatorWithoutBase : public CNewsIndicator
{
public:
    IndicatorWithoutBase(CSingleLanguageNewsManager* store, const coreNameInstrument& name, void* coreId);

    void Initialize() override;
    int GetInputDataArrayCount() const override { return 0; }
    void ChangeInstrument(int index) override;
    void RecalculateAll(int& kind) override;
    void RecalculateLast(int& kind) override;
    bool FilterInstrument(const News& news) const override;
    // The latest accepted news, at most end - first of them; the number placed.
    virtual int RealculateNewsForCandles(int first, int end);

    const QString& GetSymbol() const { return m_symbol; }

private:
    QString m_symbol;
};

} // namespace NewsfeedModule
