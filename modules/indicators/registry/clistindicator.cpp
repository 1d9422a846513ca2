/*
 * Creates indicators by type and owns them until they are deleted. The constructor ties each type
 * to a class, and CreateIndicator asks the catalogue for the requested type, builds the object and
 * prepares it. The caller then passes the result to addItem, which transfers ownership to m_items.
 * Searches by indicator pointer or by owner walk that vector, and CalcFunction is the entry the
 * core calls for a calculation.
 */
#include "modules/indicators/registry/clistindicator.h"

#include "common/utf16/fixedutf16.h"
#include "modules/indicators/base/cbaseindicator.h"
#include "modules/indicators/base/indicatorsexception.h"
#include "modules/indicators/context/indicatorscontext.h"
#include "modules/indicators/kinds/average/cmiddleindicator.h"
#include "modules/indicators/kinds/average/cpricechindicator.h"
#include "modules/indicators/kinds/average/cpriceoscillator.h"
#include "modules/indicators/kinds/average/craviindicator.h"
#include "modules/indicators/kinds/macd/cmacdgistoindicator.h"
#include "modules/indicators/kinds/macd/cmacdindicator.h"
#include "modules/indicators/kinds/momentum/cmfiindicator.h"
#include "modules/indicators/kinds/momentum/cmomentumindicator.h"
#include "modules/indicators/kinds/momentum/crateofchange.h"
#include "modules/indicators/kinds/momentum/cstochasticindicator.h"
#include "modules/indicators/kinds/momentum/cwillpercentrange.h"
#include "modules/indicators/kinds/oscillators/cacoscillator.h"
#include "modules/indicators/kinds/oscillators/cawesomeoscillator.h"
#include "modules/indicators/kinds/oscillators/ccciindicator.h"
#include "modules/indicators/kinds/oscillators/cchaikinindicator.h"
#include "modules/indicators/kinds/oscillators/cdetrandoscillator.h"
#include "modules/indicators/kinds/oscillators/crsiindicator.h"
#include "modules/indicators/kinds/pattern/cfractalindicator.h"
#include "modules/indicators/kinds/pattern/czigzagindicator.h"
#include "modules/indicators/kinds/pivot/cpivotpoints.h"
#include "modules/indicators/kinds/power/cbearspower.h"
#include "modules/indicators/kinds/power/cbullspower.h"
#include "modules/indicators/kinds/symbols/ctwosymbols.h"
#include "modules/indicators/kinds/trend/cadxindicator.h"
#include "modules/indicators/kinds/trend/calligatorindicator.h"
#include "modules/indicators/kinds/trend/calphabetatrend.h"
#include "modules/indicators/kinds/trend/caroon.h"
#include "modules/indicators/kinds/trend/cichimokuindicator.h"
#include "modules/indicators/kinds/trend/cparabolicsar.h"
#include "modules/indicators/kinds/volatility/caccumdistrib.h"
#include "modules/indicators/kinds/volatility/catrindicator.h"
#include "modules/indicators/kinds/volatility/cbolingerindicator.h"
#include "modules/indicators/kinds/volatility/cvolumeindicator.h"
#include "modules/indicators/registry/modulelist.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Uses the current context without a null check, so a context must exist before anything here
// logs.
void LogLine(const QString& text)
{
    IndicatorsContext::Instance()->LogError(text);
}

// Finds the name by adding two offsets, that of the instrument in the request and that of the text
// in the instrument. The request must not be null; CreateIndicator tests it before calling.
QString RequestName(const coreCreateIndicator* request)
{
    return Common::FixedUtf16Text(reinterpret_cast<const unsigned char*>(request)
            + offsetof(coreCreateIndicator, name) + offsetof(coreNameInstrument, name),
        255);
}

} // namespace

CListIndicator::CListIndicator(Indicators::ModuleList& catalogue)
    : m_catalogue(catalogue)
{
    // A new kind needs a line here besides its catalogue entry. A type the catalogue knows but the
    // registry does not is reported by the invalid_argument branch of CreateIndicator.
    m_registry.register_new_ptr<CMacdIndicator>(Indicators::Macd);
    m_registry.register_new_ptr<CMacdGistoIndicator>(Indicators::MacdHistogram);
    m_registry.register_new_ptr<CACOscillator>(Indicators::AcOscillator);
    m_registry.register_new_ptr<CAwesomeOscillator>(Indicators::AwesomeOscillator);
    m_registry.register_new_ptr<CCciIndicator>(Indicators::Cci);
    m_registry.register_new_ptr<CChaikinIndicator>(Indicators::Chaikin);
    m_registry.register_new_ptr<CDetrandOscillator>(Indicators::DetrendOscillator);
    m_registry.register_new_ptr<CFractalIndicator>(Indicators::Fractal);
    m_registry.register_new_ptr<CZigZagIndicator>(Indicators::ZigZag);
    m_registry.register_new_ptr<CBearsPower>(Indicators::BearsPower);
    m_registry.register_new_ptr<CBullsPower>(Indicators::BullsPower);
    m_registry.register_new_ptr<CAdxIndicator>(Indicators::Adx);
    m_registry.register_new_ptr<CAlligatorIndicator>(Indicators::Alligator);
    m_registry.register_new_ptr<CAlphaBetaTrend>(Indicators::AlphaBetaTrend);
    m_registry.register_new_ptr<CAroon>(Indicators::Aroon);
    m_registry.register_new_ptr<CAccumDistrib>(Indicators::AccumDistrib);
    m_registry.register_new_ptr<CAtrIndicator>(Indicators::Atr);
    m_registry.register_new_ptr<CBolingerIndicator>(Indicators::Bollinger);
    m_registry.register_new_ptr<CMiddleIndicator>(Indicators::Middle);
    m_registry.register_new_ptr<CRsiIndicator>(Indicators::Rsi);
    m_registry.register_new_ptr<CStochasticIndicator>(Indicators::Stochastic);
    m_registry.register_new_ptr<CMomentumIndicator>(Indicators::Momentum);
    m_registry.register_new_ptr<CMfiIndicator>(Indicators::Mfi);
    m_registry.register_new_ptr<CPriceChIndicator>(Indicators::PriceChannel);
    m_registry.register_new_ptr<CParabolicSar>(Indicators::ParabolicSar);
    m_registry.register_new_ptr<CIchimokuIndicator>(Indicators::Ichimoku);
    m_registry.register_new_ptr<CRateOfChange>(Indicators::RateOfChange);
    m_registry.register_new_ptr<CPriceoscillator>(Indicators::PriceOscillator);
    m_registry.register_new_ptr<CRaviIndicator>(Indicators::Ravi);
    m_registry.register_new_ptr<CWillPercentRange>(Indicators::WilliamsR);
    m_registry.register_new_ptr<CVolumeIndicator>(Indicators::Volume);
    m_registry.register_new_ptr<CPivotPoints>(Indicators::PivotPoints);
    m_registry.register_new_ptr<CTwoSymbols>(Indicators::TwoSymbols);
}

// Deletes what is still listed, so a pointer must not be in the list twice.
CListIndicator::~CListIndicator()
{
    for (CBaseIndicator* indicator : m_items)
        delete indicator;
}

// Returns an indicator ready for use, or null after logging the reason. The result is not yet in
// the list: until addItem is called, the caller owns it.
CBaseIndicator* CListIndicator::CreateIndicator(coreCreateIndicator* request)
{
    // Runs before the request is tested for null; the log line below allows for a null request by
    // using an empty name.
    const Indicators::Type type = m_catalogue.FindIndicatorTypeByCoreStruct(request);
    if (type == Indicators::NoIndicator) {
        LogLine(
            QStringLiteral("Unknown indicator type '%1'.").arg(request ? RequestName(request) : QString()));
        return nullptr;
    }
    CBaseIndicator* indicator = nullptr;
    try {
        // The arguments match the constructors of the kinds: owner, instrument, array and
        // callback. The array is null here; base data arrives later through setBaseData.
        indicator = m_registry.create(type, request->item, request->name, nullptr, request->coreCallback);
        // Parameters and precision are set before the first calculation, which therefore runs with
        // them in place.
        indicator->setStartParam();
        indicator->setPrecis();
        indicator->calculat(1);
        return indicator;
    } catch (const std::bad_alloc&) {
        LogLine(QStringLiteral("Error(bad alloc) creating an indicator %1").arg(int(type)));
    } catch (const IndicatorsException&) {
        LogLine(QStringLiteral("Error(IndicatorsException) creating an indicator %1").arg(int(type)));
    } catch (const std::invalid_argument&) {
        LogLine(QStringLiteral("No calculation for indicator type %1.").arg(int(type)));
    }
    // Null if the construction itself threw; otherwise the object failed in a later step and, not
    // being listed, has to be freed here.
    delete indicator;
    return nullptr;
}

// Takes ownership and ignores null. Duplicates are not detected, so each indicator has to be added
// once.
void CListIndicator::addItem(CBaseIndicator* indicator)
{
    if (indicator)
        m_items.push_back(indicator);
}

// Removes and frees a listed indicator; a pointer that is not listed is neither dereferenced nor
// deleted.
void CListIndicator::deleteItem(CBaseIndicator* indicator)
{
    auto it = std::find(m_items.begin(), m_items.end(), indicator);
    if (it == m_items.end())
        return;
    // Erased before the delete, so the list holds no dangling pointer while the indicator's
    // destructor runs.
    m_items.erase(it);
    delete indicator;
}

// Compares addresses without dereferencing the argument, so it can be asked about any pointer,
// even one to an object already deleted.
bool CListIndicator::isMyIndicator(const void* indicator) const
{
    return indicator
        && std::find(m_items.begin(), m_items.end(), static_cast<const CBaseIndicator*>(indicator))
        != m_items.end();
}

// Asks the indicators in the order they were added and returns the first that accepts the owner,
// or null. The argument is the owner object, not an indicator.
CBaseIndicator* CListIndicator::isMyOwner(void* owner) const
{
    for (CBaseIndicator* indicator : m_items) {
        if (indicator->isMyOwner(owner))
            return indicator;
    }
    return nullptr;
}

QString CListIndicator::GetNameByType(Indicators::Type type) const
{
    return m_catalogue.GetNameByType(type);
}

// Given to the core as a plain function pointer, so the indicator arrives as the object argument.
// It must be the pointer from the request's ownerObject and still be alive, as the list is not
// consulted here; null answers 0.
int CListIndicator::CalcFunction(void* object, unsigned mode)
{
    return object ? static_cast<CBaseIndicator*>(object)->calculat(mode) : 0;
}
