#pragma once

namespace initialization {

// The initialisation steps the session reports: 0/1 the initialisation answer of the data and
// dealer link, 3 instruments, 4 positions, 7 positions handed over, 8 dealer data, 9 user
// information; 5 and 6 only count for the classic tracker.
enum TypePacket : int {
    DataInitAnswer = 0,
    DealerInitAnswer = 1,
    Instruments = 3,
    Positions = 4,
    ClassicStep5 = 5,
    ClassicStep6 = 6,
    PositionsSend = 7,
    DealerData = 8,
    UserInformation = 9
};

} // namespace initialization
