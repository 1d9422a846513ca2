#pragma once

namespace Common {

class CSettings;

namespace Private {

// Walks sibling elements. An iterator without a handle, or whose handle is a dummy,
// is at the end and equals end(), so an ordinary loop over the children stops.
class CSettingsConstIterator
{
public:
    CSettingsConstIterator();
    explicit CSettingsConstIterator(const CSettings& position);
    CSettingsConstIterator(const CSettingsConstIterator& other);
    CSettingsConstIterator& operator=(const CSettingsConstIterator& other);
    ~CSettingsConstIterator();

    void Swap(CSettingsConstIterator& other);

    const CSettings& operator*() const;
    const CSettings* operator->() const;
    CSettingsConstIterator& operator++();
    CSettingsConstIterator operator++(int);

    bool IsEnd() const;
    bool operator==(const CSettingsConstIterator& other) const;
    bool operator!=(const CSettingsConstIterator& other) const { return !(*this == other); }

private:
    CSettings* m_current;
};

} // namespace Private
} // namespace Common
