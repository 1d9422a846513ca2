#include "modules/chart/trade/tradeprop.h"

#include "modules/chart/context/chartcontext.h"

namespace {
// How each text is built: a key alone, or two keys joined by a literal.
struct TextRecipe
{
    const char* first;
    const char* joint;
    const char* second;
};

constexpr TextRecipe kTexts[] = {
    { "G0090", nullptr, nullptr },
    { "G0091", nullptr, nullptr },
    { "Tr0140", nullptr, nullptr },
    { "G0092", nullptr, nullptr },
    { "Tr0007AcctStsOpen", nullptr, nullptr },
    { "C0068StandBy", nullptr, nullptr },
    { "Tr0112Removed", nullptr, nullptr },
    { "Tr0046Done", nullptr, nullptr },
    { "Ind0007", nullptr, nullptr },
    { "C0019For", " ", "Tr0018Buy" },
    { "C0019For", " ", "Tr0128Sell" },
    { "G0205", nullptr, nullptr },
    { "G0206", nullptr, nullptr },
    { "G0207", nullptr, nullptr },
    { "G0208", nullptr, nullptr },
    { "G0209", nullptr, nullptr },
    { "Tr0176", nullptr, nullptr },
    { "Tr0001Acct", nullptr, nullptr },
    { "M0121", nullptr, nullptr },
    { "Tr0063Lot", nullptr, nullptr },
    { "Tr0101Price", nullptr, nullptr },
    { "G0097Message", nullptr, nullptr },
    { "G0098Message", nullptr, nullptr },
    { "Tr0139", nullptr, nullptr },
    { "G0099Message", nullptr, nullptr },
    { "G0100Message", " ", "Tr0007AcctStsOpen" },
    { "G0100Message", " ", "C0068StandBy" },
    { "G0100Message", " ", "Tr0112Removed" },
    { "G0100Message", " ", "Tr0046Done" },
    { "LS0058", " \"", "Tr0007AcctStsOpen" },
    { "LS0058", " \"", "C0068StandBy" },
    { "LS0058", " \"", "Tr0112Removed" },
    { "LS0058", " \"", "Tr0046Done" },
    { "Ind0007", " \"", "Tr0018Buy" },
    { "Ind0007", " \"", "Tr0128Sell" },
    { "G0210", " \"", "G0206" },
    { "G0210", " \"", "G0207" },
    { "G0210", " \"", "G0208" },
    { "G0210", " \"", "G0209" },
    { "G0105Message", nullptr, nullptr },
    { "G0106Message", " ", "Tr0001Acct" },
    { "G0106Message", " ", "M0121" },
    { "G0106Message", " ", "Tr0063Lot" },
    { "G0106Message", " ", "Tr0101Price" },
    { "Tr0245", nullptr, nullptr },
    { "Tr0141", nullptr, nullptr },
    { "G0191", nullptr, nullptr },
    { "Tr0142", nullptr, nullptr },
    { "G0192", nullptr, nullptr },
    { "Tr0249", nullptr, nullptr },
    { "Tr0250", nullptr, nullptr },
    { "Tr0251", nullptr, nullptr },
    { "G0193", nullptr, nullptr },
    { "G0194", nullptr, nullptr },
    { "G0195", nullptr, nullptr },
    { "Tr0143", nullptr, nullptr },
    { "G0196", nullptr, nullptr },
};
static_assert(sizeof kTexts / sizeof kTexts[0] == 57, "57 texts");

constexpr const char* kLineStyles[] = { "C0098", "LS0061", "LS0064", "LS0163", "LS0063" };
} // namespace

TradeProp::TradeProp(const ChartContext* owner)
    : module(owner)
{
    InitStrings();
}

void TradeProp::InitStrings()
{
    auto tr = [this](const char* key) { return module ? module->tr(key) : QString::fromLatin1(key); };
    for (int i = 0; i < 57; ++i) {
        const TextRecipe& recipe = kTexts[i];
        QString text = tr(recipe.first);
        if (recipe.second) {
            text += QLatin1String(recipe.joint) + tr(recipe.second);
            // A quoted second text closes its quote.
            if (recipe.joint[1] == '"')
                text += QLatin1Char('"');
        }
        texts[i + 1] = text;
    }
    lineStyleNames.clear();
    for (const char* key : kLineStyles)
        lineStyleNames.append(tr(key));
}
