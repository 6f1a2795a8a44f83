#pragma once

#include <memory>

namespace bench {

// One fixture per process, made by the first benchmark that asks: the stores are registered
// with QML once per process, so every benchmark of a program shares them. release() drops it
// before the application object goes, as a window must.
template <typename Fixture> struct SharedFixture
{
    static Fixture &instance()
    {
        if (!shared)
            shared = std::make_unique<Fixture>();
        return *shared;
    }
    static void release() { shared.reset(); }
    static inline std::unique_ptr<Fixture> shared;
};

} // namespace bench
