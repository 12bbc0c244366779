#include "descriptorreserve.h"

#include <algorithm>
#include <climits>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int openSpare() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }
}

DescriptorReserve::DescriptorReserve()
    : m_spare(openSpare())
{
}

DescriptorReserve::~DescriptorReserve()
{
    if (m_spare >= 0)
        ::close(m_spare);
}

int DescriptorReserve::freeDescriptors() const
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return INT_MAX;
    // Descriptors are handed out lowest first, so the spare's number tells about how many were open before it.
    return int(std::min<rlim_t>(limit.rlim_cur, INT_MAX)) - std::max(m_spare, 0) - 1;
}

bool DescriptorReserve::shedOneConnection(qintptr listeningSocket)
{
    if (m_spare >= 0)
        ::close(m_spare);
    const int waiting = ::accept(int(listeningSocket), nullptr, nullptr);
    if (waiting >= 0)
        ::close(waiting);
    m_spare = openSpare();
    return waiting >= 0;
}
