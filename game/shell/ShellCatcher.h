// What follows a cartridge case while it flies: the scope view, whose bolt stays open until its
// case has landed. The case effect tells the node it is added to, and knows it only through this
// interface.
#pragma once

class ShellCatcher {
public:
    virtual void shellFlying() = 0;
    virtual void shellLanded() = 0;

protected:
    ~ShellCatcher() = default;
};
