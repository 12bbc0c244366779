#pragma once

class SandboxStore;

// The conversations a fresh sandbox starts with: the phone shop has dozens of customers, so the viewer's list pages,
// one long conversation with pictures, and messages of the customer, the AI employee and the merchant with times in
// every form the backend writes; the car showroom has a few.
class DemoConversations {
public:
    // Recreates the conversation tables and fills them; part of the demo reset's transaction.
    static void seed(SandboxStore &store);
};
