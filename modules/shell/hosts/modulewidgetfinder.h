#pragma once

class CXMLWorkData;

namespace Private {

// The interface triple of one host, as the core names its handle; matches a saved
// "Component" node by its head.
class ModuleWidgetFinder
{
public:
    explicit ModuleWidgetFinder(void* interfaceHandle);

    bool operator()(CXMLWorkData& node) const;

    const char* Kind() const { return m_kind; }
    const char* Provider() const { return m_provider; }
    const char* Name() const { return m_name; }

private:
    char m_kind[255];
    char m_provider[255];
    char m_name[255];
};

} // namespace Private
