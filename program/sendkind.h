#pragma once

// What a send is about to do. The send history keeps it with every record,
// so it sits with the history's record types, below the link.
enum class PendingSendKind : int {
    Program = 0,      // the whole program with its settings
    Clock = 1,        // the clock only
    Brightness = 2,   // the brightness only
    OpeningHours = 3, // the opening hours only
};
