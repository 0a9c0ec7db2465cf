#pragma once

#include "app/editor.h"

// An editor as the start of a run makes it: started (its link's thread runs,
// the settings are marked).
class StartedEditor : public Editor
{
public:
    explicit StartedEditor(const HomeFolder &home, CrossPort crossPort = {})
        : Editor(home, std::move(crossPort))
    {
        start();
    }
};
