// What follows a cartridge case while it flies: the scope view, whose bolt stays open until its
// case has landed. The case effect tells it, and knows it only through this interface.
#pragma once

class ShellCatcher {
public:
    virtual void shellFlying() = 0;
    virtual void shellLanded() = 0;

protected:
    ~ShellCatcher() = default;
};

// The catcher told of every case that flies (the scope view while it lives), or null.
extern ShellCatcher* g_shellCatcher;
