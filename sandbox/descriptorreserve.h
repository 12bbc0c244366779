#pragma once

#include <QtGlobal>

// A file descriptor kept back for the moment the process has no other: giving it up lets the server take a waiting
// connection off the listening socket and close it, where the listener would otherwise stall with it queued.
class DescriptorReserve {
public:
    DescriptorReserve();
    ~DescriptorReserve();
    DescriptorReserve(const DescriptorReserve &) = delete;
    DescriptorReserve &operator=(const DescriptorReserve &) = delete;

    // How many more descriptors the process may open, besides the one kept back.
    int freeDescriptors() const;
    // Whether a waiting connection was taken off the queue.
    bool shedOneConnection(qintptr listeningSocket);

private:
    int m_spare;
};
