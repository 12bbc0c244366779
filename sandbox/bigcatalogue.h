#pragma once

class SandboxStore;

// Big data on request, for measuring the app's lists: fills the demo phone shop's catalogue up
// to a number of products (command line: --seed-products N).
class BigCatalogue {
public:
    static void fillProducts(SandboxStore &store, int products);
};
