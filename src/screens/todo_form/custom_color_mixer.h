#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The custom colour dialog's own red, green and blue. It mixes opaque colours only, so the
// alpha of the colour it starts from is dropped; the form's colour changes only on "确定".
class CustomColorMixer : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int red READ red NOTIFY mixChanged)
    Q_PROPERTY(int green READ green NOTIFY mixChanged)
    Q_PROPERTY(int blue READ blue NOTIFY mixChanged)
    Q_PROPERTY(QColor color READ color NOTIFY mixChanged)
    Q_PROPERTY(QString hexText READ hexText NOTIFY mixChanged)
    Q_PROPERTY(QVariantList quickChoices READ quickChoices CONSTANT)

public:
    explicit CustomColorMixer(QObject *parent = nullptr);

    int red() const { return m_red; }
    int green() const { return m_green; }
    int blue() const { return m_blue; }
    QColor color() const;
    QString hexText() const;
    QVariantList quickChoices() const;

    Q_INVOKABLE void startFrom(const QColor &color);
    // Slider positions, rounded down to a component.
    Q_INVOKABLE void setRed(double position);
    Q_INVOKABLE void setGreen(double position);
    Q_INVOKABLE void setBlue(double position);

Q_SIGNALS:
    void mixChanged();

private:
    void setComponent(int &component, double position);

    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
};
