#pragma once
// Registers the settings object and the read-only objects over the casts
// and boards (the divination casts and their lines, the ren boards, the Qi
// Men board forms, the network data) at their order numbers of the resolver
// chain, and the settings object in the setter chain.
class TProgRegistry;

void RegisterCastAndOptionObjects(TProgRegistry &R);
