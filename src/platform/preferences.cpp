#include "preferences.h"

#include <stdexcept>

Preferences::Preferences(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings))
{
    if (!m_settings)
        m_settings
            = std::make_unique<QSettings>(QStringLiteral("Orvella"), QStringLiteral("Orvella"));
}

bool Preferences::contains(const QString &key) const
{
    return m_settings->contains(key);
}

std::optional<bool> Preferences::boolValue(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toBool();
}

std::optional<QString> Preferences::textValue(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void Preferences::setBool(const QString &key, bool value)
{
    m_settings->setValue(key, value);
    sync();
}

void Preferences::setText(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    sync();
}

void Preferences::sync()
{
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw std::runtime_error(
            "the preferences could not be written to " + m_settings->fileName().toStdString());
}
