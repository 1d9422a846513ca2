#pragma once

#include <QString>

namespace Model {

// The check of an entered lot against a form's bounds, and its warning.
class PositionModelHelper
{
public:
    bool GetIsLotValueCorrect(
        bool tradeImpossible, long long lot, long long minimal, long long maximal) const;
    QString GetIncorrectLotValueWarning(
        bool tradeImpossible, long long lot, long long minimal, long long maximal) const;
};

} // namespace Model
