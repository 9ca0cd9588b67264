#pragma once

namespace kv {

class Kivaro;

// Shows the app-wide fields of the shell in the automation dump, under "Kivaro".
void registerShellState(const Kivaro& shell);
void unregisterShellState();

}  // namespace kv
