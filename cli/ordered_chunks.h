#pragma once
// Work cut into numbered chunks, computed on several threads and delivered
// one after another in their order, with only a few chunks held at a time.
#include <cstdint>
#include <functional>
#include <string>

namespace dorvantel::cli {

// Computes chunk 0 to `chunkCount` - 1 with `compute` on `jobs` threads and
// passes each result to `deliver` on the calling thread, in chunk order. At
// most 2 x `jobs` results wait at any time, so memory does not grow with the
// number of chunks. With one job (or when no thread can be started) the
// calling thread computes too. The first exception of `compute` or `deliver`
// stops the work and is rethrown here once every thread has ended.
void ComputeInOrder(std::int64_t chunkCount, int jobs, const std::function<std::string(std::int64_t)>& compute,
                    const std::function<void(std::string&&)>& deliver);

}  // namespace dorvantel::cli
