#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The bounds of shown_text for the pages: what a label shows of a text that is also a key
// (a tag handed back when its chip is pressed), and what a title or name field takes.
class TextBounds : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int maxTitleLength READ maxTitleLength CONSTANT)

public:
    using QObject::QObject;

    int maxTitleLength() const;
    // The text a label lays out: bounded, with "…" when it was longer.
    Q_INVOKABLE QString shown(const QString &text) const;
    // What a title or name field keeps of a longer text.
    Q_INVOKABLE QString cutTitle(const QString &text) const;
};
