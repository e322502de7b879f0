// One lazily made instance of T for the whole run, never destroyed while the game runs.
#pragma once

template <class T> class Singleton {
public:
    static T* instance() {
        static T* one = new T(); // deliberately immortal: screens read it during tear-down
        return one;
    }
};
