// SPDX-License-Identifier: GPL-3.0-or-later
// Sanitizer builds bring their own allocator; allocations are not counted there.
#include "BenchSupport.h"

std::int64_t Bench::Allocations()
{
    return -1;
}
