#pragma once

#include <QtGlobal>

// Walks a container by position and gives what its at() gives, for containers whose
// elements are made on reading (a packed text read back as a string).
template <typename Container> class PositionIterator
{
public:
    PositionIterator(const Container &container, qsizetype index)
        : m_container(&container)
        , m_index(index)
    {
    }
    auto operator*() const { return m_container->at(m_index); }
    PositionIterator &operator++()
    {
        ++m_index;
        return *this;
    }
    friend bool operator==(const PositionIterator &, const PositionIterator &) = default;

private:
    const Container *m_container;
    qsizetype m_index;
};
