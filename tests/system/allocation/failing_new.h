// This program's operator new, which counts its blocks and can be made to fail. It serves the modules too.
#pragma once

#include <cstddef>

namespace lumox::test {

// Lets `successes` more allocations succeed and fails the one after them. A negative count fails none.
void InjectNewFailure(int successes);
// Fails the next allocation of just this size, for where others come first.
void InjectNewFailureOfSize(size_t size);
bool IsNewFailurePending();
size_t LiveNewBlocks();

}  // namespace lumox::test
