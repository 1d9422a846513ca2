#pragma once

namespace dealOptions {

// The delay before an instant deal offers its cancel button (milliseconds) and the analytics
// web refresh code; -1 when the server gave none.
class Data
{
public:
    Data() = default;
    Data(int buttonCancelInstant, int analyticsWebRefreshCode)
        : m_buttonCancelInstant(buttonCancelInstant)
        , m_analyticsWebRefreshCode(analyticsWebRefreshCode)
    {
    }
    void Init() { *this = Data(); }
    int GetButtonCancelInstant() const { return m_buttonCancelInstant; }
    int GetAnalyticsWebRefreshCode() const { return m_analyticsWebRefreshCode; }

private:
    int m_buttonCancelInstant = -1;
    int m_analyticsWebRefreshCode = -1;
};

} // namespace dealOptions
