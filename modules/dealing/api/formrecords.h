#pragma once

// The dealing module's trade and service forms that other modules open (16050).

#include <cstdint>

enum FormType : uint32_t {
    FormPracticeRegistration = 1,
    FormChangePassword = 2,
    FormChangeQuoteMode = 3,
    FormChangeDeposit = 4,
    FormTradingReport = 5,
    FormDealingVersion = 6,
    FormChangeStudyMode = 7,
    FormAccountInformation = 8,
    FormDepositFunds = 9,
};

#pragma pack(push, 1)
// p2 of 16050.
struct idsShowWindowParams
{
    uint32_t form; // FormType
};
#pragma pack(pop)
static_assert(sizeof(idsShowWindowParams) == 4, "idsShowWindowParams layout");
