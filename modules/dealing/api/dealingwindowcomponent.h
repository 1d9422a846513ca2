#pragma once

// The dealing desk's window component, which the main tab page hosts as its dealing panel.
constexpr const char* kDealingWindowType = "Windowcomponent";
constexpr const char* kDealingWindowProvider = "QUORVEL";
constexpr const char* kDealingWindowName = "DealingVantor";
