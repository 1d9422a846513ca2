#pragma once

class CXMLWorkData;

namespace Gui {
class MainWindowSplitter;
}

namespace Private {

// The place of a splitter in its parent splitter, by which its "Splitter" element is found.
class MainWindowSplitterFinder
{
public:
    explicit MainWindowSplitterFinder(const Gui::MainWindowSplitter* splitter);

    bool operator()(CXMLWorkData& node) const;
    int Count() const { return m_count; }
    int Index() const { return m_index; }

private:
    int m_count = 1;
    int m_index = 0;
};

} // namespace Private
