#pragma once

// The calls the stores make on the main window. Each throws std::exception with a
// description when the window cannot do it.
class WindowController
{
public:
    virtual ~WindowController() = default;
    virtual void show() = 0;
    virtual void focus() = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
};
