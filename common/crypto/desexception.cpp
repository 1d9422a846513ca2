/*
 * Hands the message to CoreException, whose what() returns it.
 */
#include "common/crypto/desexception.h"

DesException::DesException(const std::string& text)
    : CoreException(text)
{
}
