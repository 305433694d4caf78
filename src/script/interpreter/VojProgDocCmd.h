#pragma once
// The document, file and record commands.
class TProgRegistry;

void RegisterProgDocCommands(TProgRegistry &Registry);
