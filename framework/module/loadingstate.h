#pragma once

// Marks a stretch of work as a loading phase of the whole system: the core hears 3062 with
// state 1 when the outermost scope is made and state 0 when it goes. Nested scopes only count,
// so an inner one ending does not report the end of loading while an outer one still runs.
class LoadingState
{
public:
    LoadingState();
    ~LoadingState();
    LoadingState(const LoadingState&) = delete;
    LoadingState& operator=(const LoadingState&) = delete;

    void SetState(bool loading);
};
