#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Hands out one shared QString per distinct UTF-8 text. Reading a large file, the same date
// keys and tags recur across thousands of records; sharing them saves an allocation each.
// The pool keeps its own copy of each text, as the records are read one at a time.
class TextPool
{
public:
    QString intern(std::string_view utf8)
    {
        if (const auto found = m_texts.find(utf8); found != m_texts.end())
            return found->second;
        return m_texts
            .emplace(std::string(utf8), QString::fromUtf8(utf8.data(), qsizetype(utf8.size())))
            .first->second;
    }

private:
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view> {}(text);
        }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
};
