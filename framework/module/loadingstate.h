#pragma once

// Marks a stretch of work as a loading phase of the whole system: the core hears 3062 with
// state 1 when one is made and state 0 when it goes. Scopes are not counted.
class LoadingState
{
public:
    LoadingState();
    ~LoadingState();
    LoadingState(const LoadingState&) = delete;
    LoadingState& operator=(const LoadingState&) = delete;

    void SetState(bool loading);
};
