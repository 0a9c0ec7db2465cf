#pragma once

// What both modules of veltrano-cli do before they create their application:
// the offscreen platform unless QT_QPA_PLATFORM names another (the modules
// never show a window), and no notice about XDG_RUNTIME_DIR.
void prepareModuleApplication();
