#pragma once

#include "framework/levels/basepropertyprovider.h"

namespace MessageStorageModule {
namespace Detail {

// An empty property container that reacts to nothing: the store has no settings of its own.
class DummyPropertyProvider : public levels::BasePropertyProvider
{
public:
    void OnPropertyChanged(int group, int id) override;
};

} // namespace Detail
} // namespace MessageStorageModule
