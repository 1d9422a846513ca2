#pragma once

namespace Common {

// Argument kinds of the money text constructors.
class MoneyString
{
public:
    // How a zero integer is signed; every value other than ZeroNegative shows no sign.
    enum SignOfZero { ZeroUnsigned = 0, ZeroNegative = 1 };
    // What the text of a double holds; every value other than WholeNumber gives the fraction only.
    enum DoubleNumberType { WholeNumber = 0, FractionOnly = 1 };
};

} // namespace Common
