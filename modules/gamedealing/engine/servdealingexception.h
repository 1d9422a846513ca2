#pragma once

// The dealing server's failures carry only a text; the callers answer them with rejects.

#include <QString>

#include <exception>
#include <string>

class ServDealingException : public std::exception
{
public:
    explicit ServDealingException(const char* text)
        : m_text(text ? text : "")
    {
    }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

// An instrument id that the subscription list does not know.
class InstrException : public ServDealingException
{
public:
    using ServDealingException::ServDealingException;
};

// An instrument id without a subscription while a position binds to its prices.
class IdsException : public ServDealingException
{
public:
    using ServDealingException::ServDealingException;
};

// A deal beyond the account's funds.
class ShortageDepoException : public ServDealingException
{
public:
    using ServDealingException::ServDealingException;
};

// Profit or loss limits too close.
class LimitException : public ServDealingException
{
public:
    using ServDealingException::ServDealingException;
};

// A market range asked for instead of the actual price.
class MarketRangeException : public ServDealingException
{
public:
    using ServDealingException::ServDealingException;
};

// An account link asked for that the account does not hold.
class SocketExistException : public ServDealingException
{
public:
    using ServDealingException::ServDealingException;
};
