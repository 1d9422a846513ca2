#pragma once

#include <QObject>

namespace Graph {

// The range mode of a layer: 1 automatic over all lines and trade prices, 2 automatic over the
// instrument lines, 4 fixed. A drag of a value scale remembers the mode it fixes; a double
// click brings the remembered one back once.
class AutoAdjustState : public QObject
{
    Q_OBJECT
public:
    enum Mode { AllLines = 1, InstrumentLines = 2, Fixed = 4 };

    AutoAdjustState() = default;

    int Get() const { return m_mode; }
    bool Check(int mask) const { return (m_mode & mask) == mask; }
    void Set(int mode);
    // The start of a scale drag: the current mode is remembered and the range fixed.
    void Store();
    void Restore();
    // The toolbar's automatic scale: on gives mode 1, off takes mode 1 back to 2.
    void SetIsAutoScaleEnabled(bool on);
    int Remembered() const { return m_remembered; }
    bool IsRemembered() const { return m_isRemembered; }

signals:
    void autoAdjustStateChanged(int mode);

private:
    int m_mode = InstrumentLines;
    int m_remembered = InstrumentLines;
    bool m_isRemembered = true;
};

} // namespace Graph
