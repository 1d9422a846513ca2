#pragma once

// Messages answered by the quotes table ("Windowcomponent", "QUORVEL", "QuoteVantorTable").

constexpr unsigned MWI_FILL_DEFAULT_INSTRUMENTS = 3599; // p1 the object handle
constexpr unsigned CORE_IS_COMPONENT_EXIST = 3238;      // p1 int* out, non-zero when it exists
