#pragma once

// Basic types of the plug-in boundary. Message parameters are pointer-wide so that a
// record's address travels in them unchanged.

#include <cstddef>
#include <cstdint>

typedef intptr_t ZQ_WPARAM;
typedef intptr_t ZQ_LPARAM;

// The send function every module receives from Initialize.
typedef int (*ZQ_SEND_MESSAGE)(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
