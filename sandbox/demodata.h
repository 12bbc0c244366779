#pragma once

class SandboxStore;

// The accounts a fresh sandbox starts with: a phone shop with a full catalogue and customer log, and an internet
// network with nothing in it yet, so both kinds of dashboard can be tried.
class DemoData {
public:
    // Empties every table and seeds the demo accounts, all in one transaction.
    static void reset(SandboxStore &store);

private:
    static void seedPhoneShop(SandboxStore &store);
    static void seedNetwork(SandboxStore &store);
};
