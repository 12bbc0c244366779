#pragma once

class SandboxStore;

// The accounts a fresh sandbox starts with, read from demodata.json: a phone shop with a full catalogue, customer log
// and dozens of customer conversations, an internet network with nothing in it yet, a car showroom with a catalogue
// that has not linked its WhatsApp, so every kind of dashboard and the first link can be tried, and a honey and a
// furniture shop whose catalogues hold the record shapes the products list must read (capitalised keys, prices per
// kilo, picture lists, numbers).
class DemoData {
public:
    // Empties every table and seeds the demo accounts, all in one transaction.
    static void reset(SandboxStore &store);
};
