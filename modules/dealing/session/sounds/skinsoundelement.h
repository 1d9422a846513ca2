#pragma once

// The sounds of an account session: 1 trading starts, 2 logout, 3 a deal starts, 4 a price
// arrives, 5 a gain, 6 a loss or a stop-out, 7 a confirmation or success, 8 an error, 9 a dealer
// message.
using SkinSoundElement = int;
