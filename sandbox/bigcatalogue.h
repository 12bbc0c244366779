#pragma once

class SandboxStore;

// Big data on request, for measuring the app's lists. Each fills the demo phone shop up to a size, so a
// database kept between runs is not filled twice.
class BigCatalogue {
public:
    // The catalogue up to a number of products (command line: --seed-products N).
    static void fillProducts(SandboxStore &store, int products);
    // The complaints log up to a number of complaint records (--seed-complaints N).
    static void fillComplaints(SandboxStore &store, int complaints);
    // The conversations up to a number of customers, each with a number of messages
    // (--seed-conversations CUSTOMERSxMESSAGES).
    static void fillConversations(SandboxStore &store, int customers, int messagesEach);
};
