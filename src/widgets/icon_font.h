#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The bundled icon font (Material Design Icons) by icon name: `Icon { name: "timer-outline" }`
// shows IconFont.glyph("timer-outline"). The font has no ligatures, so names are looked up in
// a table generated from the font's style sheet at build time. An unknown name is a mistake
// in the page: it shows nothing and is logged as critical, which stops the Qt Quick tests
// (they run with QT_FATAL_CRITICALS).
class IconFont : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The resource that holds the font file.
    static QString fontResource();

    [[nodiscard]] static std::optional<char32_t> codePoint(QStringView name);

    // The text that draws `name` in the icon font. Empty for no name, and for an unknown name
    // with a critical message.
    Q_INVOKABLE QString glyph(const QString &name) const;
};
