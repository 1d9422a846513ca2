#pragma once

// The branding records that the core copies into a module's record on 3125, 3133, 3134 and 3157.
// Every text is zero-terminated UTF-16, zero-filled to its field; a text never fills its field.

#include "api/zqtypes.h"

#include <cstddef>

constexpr int kCsmLongText = 1024;
constexpr int kCsmShortText = 255;

#pragma pack(push, 1)

// 3125: company and product texts.
struct csmNameCompany
{
    int32_t versions[3]; // brand version: major, middle, minor
    char16_t contacts[kCsmLongText];
    char16_t productTitle[kCsmLongText];
    char16_t productName[kCsmShortText];
    char16_t companyName[kCsmShortText];
    char16_t companyLegalName[kCsmLongText];
};
static_assert(sizeof(csmNameCompany) == 7176, "csmNameCompany crosses the plug-in boundary");
static_assert(offsetof(csmNameCompany, contacts) == 12, "csmNameCompany layout");
static_assert(offsetof(csmNameCompany, productTitle) == 2060, "csmNameCompany layout");
static_assert(offsetof(csmNameCompany, productName) == 4108, "csmNameCompany layout");
static_assert(offsetof(csmNameCompany, companyName) == 4618, "csmNameCompany layout");
static_assert(offsetof(csmNameCompany, companyLegalName) == 5128, "csmNameCompany layout");

// 3157: 0 for the ORIM brand, 1 for NEXA.
struct csmTypeCompany
{
    int32_t typeCompany;
};
static_assert(sizeof(csmTypeCompany) == 4, "csmTypeCompany crosses the plug-in boundary");

// 3133: the links of the client cabinet.
struct csmNameGetAccountData
{
    char16_t clientCabinet[kCsmLongText];
    char16_t createRealAccount[kCsmLongText];
    char16_t tradeRules[kCsmLongText];
    char16_t depositFunds[kCsmLongText];
    char16_t openKestruneAccount[kCsmLongText];
    char16_t openMetatraderAccount[kCsmLongText];
};
static_assert(sizeof(csmNameGetAccountData) == 12288, "csmNameGetAccountData crosses the plug-in boundary");
static_assert(offsetof(csmNameGetAccountData, createRealAccount) == 2048, "csmNameGetAccountData layout");
static_assert(offsetof(csmNameGetAccountData, tradeRules) == 4096, "csmNameGetAccountData layout");
static_assert(offsetof(csmNameGetAccountData, depositFunds) == 6144, "csmNameGetAccountData layout");
static_assert(offsetof(csmNameGetAccountData, openKestruneAccount) == 8192, "csmNameGetAccountData layout");
static_assert(
    offsetof(csmNameGetAccountData, openMetatraderAccount) == 10240, "csmNameGetAccountData layout");

// 3134: the links to the brand's web pages and the analytics hints.
struct csmWWWData
{
    char16_t siteAddress[kCsmLongText];
    char16_t supportMail[kCsmLongText];
    char16_t bannerView[kCsmShortText];
    char16_t bannerClick[kCsmShortText];
    char16_t wizardArticle1[kCsmLongText];
    char16_t wizardArticle2[kCsmLongText];
    char16_t tavrinPlatform[kCsmLongText];
    char16_t serviceLevels[kCsmLongText];
    char16_t servicePackages[kCsmLongText];
    char16_t chatSupport[kCsmLongText];
    char16_t helpSite[kCsmLongText];
    char16_t forgotPassword[kCsmLongText];
    char16_t traderAcademy[kCsmLongText];
    char16_t accountConverting[kCsmLongText];
    char16_t academyName[kCsmLongText];
    char16_t autochartistHint[kCsmLongText];
    char16_t tradingCentralHint[kCsmLongText];
    char16_t wizardArticle3[kCsmLongText];
    char16_t wizardArticle4[kCsmLongText];
    char16_t socialShare[kCsmLongText];
    char16_t marketReview[kCsmLongText];
    char16_t economicCalendar[kCsmLongText];
    char16_t marketPulse[kCsmLongText];
};
static_assert(sizeof(csmWWWData) == 44028, "csmWWWData crosses the plug-in boundary");
static_assert(offsetof(csmWWWData, supportMail) == 2048, "csmWWWData layout");
static_assert(offsetof(csmWWWData, bannerView) == 4096, "csmWWWData layout");
static_assert(offsetof(csmWWWData, bannerClick) == 4606, "csmWWWData layout");
static_assert(offsetof(csmWWWData, wizardArticle1) == 5116, "csmWWWData layout");
static_assert(offsetof(csmWWWData, wizardArticle2) == 7164, "csmWWWData layout");
static_assert(offsetof(csmWWWData, tavrinPlatform) == 9212, "csmWWWData layout");
static_assert(offsetof(csmWWWData, serviceLevels) == 11260, "csmWWWData layout");
static_assert(offsetof(csmWWWData, servicePackages) == 13308, "csmWWWData layout");
static_assert(offsetof(csmWWWData, chatSupport) == 15356, "csmWWWData layout");
static_assert(offsetof(csmWWWData, helpSite) == 17404, "csmWWWData layout");
static_assert(offsetof(csmWWWData, forgotPassword) == 19452, "csmWWWData layout");
static_assert(offsetof(csmWWWData, traderAcademy) == 21500, "csmWWWData layout");
static_assert(offsetof(csmWWWData, accountConverting) == 23548, "csmWWWData layout");
static_assert(offsetof(csmWWWData, academyName) == 25596, "csmWWWData layout");
static_assert(offsetof(csmWWWData, autochartistHint) == 27644, "csmWWWData layout");
static_assert(offsetof(csmWWWData, tradingCentralHint) == 29692, "csmWWWData layout");
static_assert(offsetof(csmWWWData, wizardArticle3) == 31740, "csmWWWData layout");
static_assert(offsetof(csmWWWData, wizardArticle4) == 33788, "csmWWWData layout");
static_assert(offsetof(csmWWWData, socialShare) == 35836, "csmWWWData layout");
static_assert(offsetof(csmWWWData, marketReview) == 37884, "csmWWWData layout");
static_assert(offsetof(csmWWWData, economicCalendar) == 39932, "csmWWWData layout");
static_assert(offsetof(csmWWWData, marketPulse) == 41980, "csmWWWData layout");

#pragma pack(pop)
