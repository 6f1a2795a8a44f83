#pragma once

#include <stdexcept>
#include <string>

// A stored to-do, tag list or board that cannot be read; the whole load fails with it.
class FormatError : public std::runtime_error
{
public:
    explicit FormatError(const std::string &what)
        : std::runtime_error(what)
    {
    }
};
