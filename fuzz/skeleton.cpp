// Skeleton files: any document is a skeleton whose indices all point inside it, or an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/anim/SkeletonData.h"

// Calls abort when a rule is broken, which the fuzzer reports as a crash; an input that is merely
// refused returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const eng::Json doc = eng::Json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    std::string error;
    const auto skeleton = eng::SkeletonData::FromJson(doc, "fuzz", error);
    if (!skeleton) {
        // A refusal without a reason counts as a failure too.
        if (error.empty()) std::abort();
        return 0;
    }
    // The counts are made signed because the indices can be negative: compared with a size_t, -1
    // would turn into a huge number.
    const auto bones = static_cast<int>(skeleton->bones().size());
    const auto slots = static_cast<int>(skeleton->slots().size());
    // A parent of -1 passes as no parent. With 3 bones, -1 to 2 pass and 3 aborts.
    for (const eng::BoneData& bone : skeleton->bones())
        if (bone.parent < -1 || bone.parent >= bones) std::abort();
    // Unlike a parent, a slot's bone may not be -1.
    for (const eng::SlotData& slot : skeleton->slots())
        if (slot.bone < 0 || slot.bone >= bones) std::abort();
    for (const eng::Animation& animation : skeleton->animations()) {
        for (const eng::BoneTimeline& t : animation.bones)
            if (t.bone < 0 || t.bone >= bones) std::abort();
        for (const eng::AttachmentTimeline& t : animation.attachments)
            if (t.slot < 0 || t.slot >= slots) std::abort();
        for (const eng::ColorTimeline& t : animation.colors)
            if (t.slot < 0 || t.slot >= slots) std::abort();
        for (const eng::BoneTimeline& t : animation.bones)
            for (const eng::BoneKey& key : t.keys) key.curve.Evaluate(0.5f);
    }
    return 0;
}
