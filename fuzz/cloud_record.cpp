// The cloud record: a loaded record (here a JSON object of the record's keys and their texts) either
// reads as an image that saves and reads back the same, or is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "services/cloud/CloudImage.h"

namespace cloud = game::CloudImage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return 0;
    eng::sdk::CloudRecord record;
    for (const auto& [key, value] : doc.items())
        record[key] = value.is_string() ? value.get<std::string>() : value.dump();
    cloud::IsEmpty(record);
    const cloud::ReadResult read = cloud::FromRecord(record);
    if (!read.image) {
        if (read.error.empty()) std::abort();
        return 0;
    }
    const cloud::ReadResult again = cloud::FromRecord(cloud::ToRecord(*read.image));
    if (!again.image || cloud::CompareProgress(*read.image, *again.image) != 0) std::abort();
    return 0;
}
