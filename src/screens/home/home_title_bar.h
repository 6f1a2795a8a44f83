#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The tooltips of the home screen's title bar.
class HomeTitleBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appTitle READ appTitle CONSTANT)
    Q_PROPERTY(QString todayTip READ todayTip CONSTANT)
    Q_PROPERTY(QString statisticsTip READ statisticsTip CONSTANT)
    Q_PROPERTY(QString kanbanTip READ kanbanTip CONSTANT)
    Q_PROPERTY(QString calendarTip READ calendarTip CONSTANT)
    Q_PROPERTY(QString settingsTip READ settingsTip CONSTANT)

public:
    using QObject::QObject;

    QString appTitle() const;
    QString todayTip() const;
    QString statisticsTip() const;
    QString kanbanTip() const;
    QString calendarTip() const;
    QString settingsTip() const;
    // The pin offers the opposite of the window's current always-on-top state.
    Q_INVOKABLE QString pinTip(bool alwaysOnTop) const;
};
