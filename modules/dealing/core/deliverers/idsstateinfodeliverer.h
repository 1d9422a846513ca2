#pragma once

namespace IdsModule {

// Whether the session is past its start.
class IdsStateInfoDeliverer
{
public:
    virtual ~IdsStateInfoDeliverer() = default;
    virtual bool IsNotWaitInitialization() const = 0;
    virtual bool IsLogIn() const = 0;
};

} // namespace IdsModule
