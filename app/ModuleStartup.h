#pragma once

// The process-wide start-up of the modules, run before any form exists, and
// the shut-down in reverse order. Each module's step is listed in the order
// the later ones depend on it.
class ModuleStartup
{
public:
    ModuleStartup();
    ~ModuleStartup();
    ModuleStartup(const ModuleStartup &) = delete;
    ModuleStartup &operator=(const ModuleStartup &) = delete;
};
