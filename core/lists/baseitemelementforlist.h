#pragma once

// Base of every element a core list may own.
class baseItemElementForList
{
public:
    virtual ~baseItemElementForList() = default;
};
