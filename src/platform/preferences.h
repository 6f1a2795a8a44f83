#pragma once

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// The key-value preferences store: the two switches and the window state. QSettings under
// the organisation and application "Orvella" in production; tests hand in their own file.
class Preferences
{
public:
    explicit Preferences(std::unique_ptr<QSettings> settings = {});

    bool contains(const QString &key) const;
    std::optional<bool> boolValue(const QString &key) const;
    std::optional<QString> textValue(const QString &key) const;
    // Both write through to storage before returning; a failure throws std::runtime_error.
    void setBool(const QString &key, bool value);
    void setText(const QString &key, const QString &value);

private:
    void sync();

    std::unique_ptr<QSettings> m_settings;
};
