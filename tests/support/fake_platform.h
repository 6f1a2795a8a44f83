#pragma once

#include "platform/notifier.h"
#include "platform/window_controller.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <stdexcept>

class FakeNotifier final : public Notifier
{
public:
    void show(const QString &title, const QString &body) override { shown.append({ title, body }); }
    QList<QPair<QString, QString>> shown;
};

// Records the window calls in order; can be told to fail like a window that is gone.
class FakeWindow final : public WindowController
{
public:
    void show() override { record(QStringLiteral("show")); }
    void focus() override { record(QStringLiteral("focus")); }
    void setAlwaysOnTop(bool onTop) override
    {
        record(onTop ? QStringLiteral("onTop") : QStringLiteral("notOnTop"));
    }
    QStringList calls;
    bool failing = false;

private:
    void record(const QString &call)
    {
        if (failing)
            throw std::runtime_error("window is gone");
        calls.append(call);
    }
};
