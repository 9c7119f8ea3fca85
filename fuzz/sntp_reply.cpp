// The time server's reply: any packet reads as a time or as a reason, never both and never neither.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/net/Sntp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const eng::SntpResult result = eng::ParseSntpReply(data, size);
    if (result.ok != result.error.empty()) std::abort();
    return 0;
}
