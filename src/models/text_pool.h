#pragma once

#include <QString>

#include <string_view>
#include <unordered_map>

// Hands out one shared QString per distinct UTF-8 text. Reading a large file, the same date
// keys and tags recur across thousands of records; sharing them saves an allocation each.
// The views passed in must outlive the pool.
class TextPool
{
public:
    QString intern(std::string_view utf8)
    {
        auto [it, inserted] = m_texts.try_emplace(utf8);
        if (inserted)
            it->second = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        return it->second;
    }

private:
    std::unordered_map<std::string_view, QString> m_texts;
};
