#pragma once

// Flags that live for one run of the editor and are shared by several windows.
struct RunFlags {
    // The check-box warning of the normal program list is still to be shown.
    bool showListWarning = true;
    // The non-stop warning of the opening-hours editor is still to be shown.
    bool showNonStopWarning = true;
    // The exchange with the cross has ended; the communication window may close.
    bool operationFinished = false;
};
