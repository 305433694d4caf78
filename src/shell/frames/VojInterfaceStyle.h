#pragma once
// Whether the interface style in force is light: what the main form decides
// after loading a style (SetInterfaceStyleLight), else what the active
// style's list background says; no answer while neither is known.
#include <optional>

std::optional<bool> InterfaceStyleLight();
void SetInterfaceStyleLight(std::optional<bool> Value);
