#pragma once

#include <unistd.h>

#include <utility>

// An open file descriptor, closed when it goes out of scope.
class UnixDescriptor
{
public:
    explicit UnixDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~UnixDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UnixDescriptor(const UnixDescriptor &) = delete;
    UnixDescriptor &operator=(const UnixDescriptor &) = delete;

    int get() const { return m_fd; }
    // Closes it now, for a caller that must see the error of the close; returns close()'s result.
    int close() { return ::close(std::exchange(m_fd, -1)); }

private:
    int m_fd;
};
