#pragma once
// Whether the interface style in force is light: the core object's flag
// once it exists (the main form sets it after loading a style); before
// that what SetInterfaceStyleLight decided, else what the active style's
// list background says; no answer while none of them is known.
#include <optional>

std::optional<bool> InterfaceStyleLight();
void SetInterfaceStyleLight(std::optional<bool> Value);
