// SPDX-License-Identifier: GPL-3.0-or-later
// Counts heap allocations of the whole process, Qt's included: the program's malloc and
// friends stand in for the C library's and pass every call on to it.
#include "BenchSupport.h"

#include <atomic>
#include <cstddef>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
void __libc_free(void *pointer);
}

namespace {
std::atomic<std::int64_t> allocations{0};
}

extern "C" {
void *malloc(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void *calloc(std::size_t count, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void *realloc(void *pointer, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
void free(void *pointer)
{
    __libc_free(pointer);
}
}

std::int64_t Bench::Allocations()
{
    return allocations.load(std::memory_order_relaxed);
}
