#pragma once

// While it lives, a desktop toolkit that Qt loads only for its looks (GTK, under Qt's GTK platform theme)
// does not register this process on the accessibility bus beside Qt's own bridge: it has no window here
// to describe, and tools that find a program by its process would meet its empty entry first. Qt's bridge
// is not affected, nor is anything under another platform theme. Release it once the application object
// exists, so that programs started from here (the browser the About link opens) keep their own bridge.
class SingleAccessibleApplication
{
public:
    SingleAccessibleApplication();
    ~SingleAccessibleApplication();
    SingleAccessibleApplication(const SingleAccessibleApplication&) = delete;
    SingleAccessibleApplication& operator=(const SingleAccessibleApplication&) = delete;

    void release();

private:
    bool m_set = false;
};
