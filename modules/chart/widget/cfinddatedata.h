#pragma once

#include <QDateTime>

namespace GraphModule {

// The "jump to date" dialog's choice: the date last picked, and whether to offer it again.
class CFindDateData
{
public:
    CFindDateData() = default;
    explicit CFindDateData(const QDateTime& saved);
    CFindDateData(const CFindDateData& other);
    CFindDateData& operator=(const CFindDateData& other);
    ~CFindDateData();

    void Swap(CFindDateData& other);
    bool IsSaveDateTime() const { return m_saveDateTime; }
    void SetSaveDateTime(bool save) { m_saveDateTime = save; }
    const QDateTime& GetSavedDateTime() const { return m_savedDateTime; }
    void SetSavedDateTime(const QDateTime& saved) { m_savedDateTime = saved; }

private:
    QDateTime m_savedDateTime;
    bool m_saveDateTime = true;
};

} // namespace GraphModule
