/*
 * Turns skeleton JSON into shared, read-only data and answers lookups by name on it. Load checks
 * the name, reads the file, passes the document to FromJson and caches the outcome, failures
 * included. FromJson reads bones, slots, skins, events and animations in that order, because later
 * sections resolve names against earlier ones. The reading helpers stop at the first problem,
 * return false and leave a message with its place in `error`; the whole skeleton is then dropped.
 * Curve evaluation, used to blend between keys, also lives here.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>

#include "engine/core/Log.h"

namespace eng {

const Attachment* Skin::GetAttachment(const std::string& slot) const {
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? nullptr : &it->second;
}

// Maps progress between two keys (0 to 1, clamped) to the fraction of the way from the first value
// to the second.
float Curve::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
    case CurveType::Linear: return t;
    // Holds the first key's value for the whole span and jumps at its very end.
    case CurveType::Stepped: return t >= 1 ? 1.0f : 0.0f;
    case CurveType::Bezier: break;
    }
    // Solve x(u) = t by bisection (x is monotonic with control x in 0..1), then return y(u).
    auto coord = [](float u, float p1, float p2) {
        // A cubic Bezier whose end points are fixed at 0 and 1, so the first term drops out and
        // the last has weight 1. With p1 0 and p2 1, u 0.5 gives 0 + 0.375 + 0.125 = 0.5.
        float v = 1 - u;
        return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
    };
    // Each round halves the interval around the wanted u, so 24 rounds leave a width of about
    // 6e-8, close to what a float can resolve. The fixed count means no convergence test is
    // needed, even where the curve is flat.
    float lo = 0, hi = 1, u = t;
    for (int i = 0; i < 24; ++i) {
        u = 0.5f * (lo + hi);
        if (coord(u, x1, x2) < t) lo = u;
        else hi = u;
    }
    // The y controls are not limited, so the result may leave 0..1: with y1 1.5 and y2 1, u 0.5
    // gives 0.5625 + 0.375 + 0.125 = 1.0625.
    return coord(u, y1, y2);
}

// Looks at bone timelines only; the slots' color and attachment timelines play no part in the
// answer.
bool Animation::Keys(int bone, BoneProperty property) const {
    return std::any_of(bones.begin(), bones.end(),
                       [&](const BoneTimeline& t) { return t.bone == bone && t.property == property; });
}

void Skin::AddSkin(const Skin& other) {
    // Where both skins fill a slot the other skin's attachment wins; slots it lacks keep what they
    // had.
    for (auto& [slot, attachment] : other.attachments_) attachments_[slot] = attachment;
}

namespace {

// An absent key counts as success and leaves `out` alone, so callers put the default there first.
// A key that is present but null is an error, since null is not a number.
bool Number(const Json& obj, const char* key, float& out, std::string& error, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_number()) {
        error = where + ": \"" + key + "\" must be a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

// Keeps to the same contract as Number: absence succeeds with the caller's default, any present
// value that is not a string fails.
bool Text(const Json& obj, const char* key, std::string& out, std::string& error, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_string()) {
        error = where + ": \"" + key + "\" must be a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadAttachment(const Json& j, const std::string& slot, Attachment& a, std::string& error,
                    const std::string& where) {
    if (!j.is_object()) {
        error = where + ": expected an attachment object";
        return false;
    }
    // Without a "name" the attachment goes by the name of the slot it sits in, and without a
    // "shape" it is a box.
    a.name = slot;
    std::string shape = "box";
    if (!Text(j, "name", a.name, error, where) || !Text(j, "shape", shape, error, where) ||
        !Text(j, "picture", a.picture, error, where))
        return false;
    if (!a.picture.empty()) a.color = Color::White(); // pictures keep their own colours unless tinted
    if (shape == "box") a.shape = AttachmentShape::Box;
    else if (shape == "circle") a.shape = AttachmentShape::Circle;
    else {
        error = where + ": unknown shape \"" + shape + "\" (box or circle)";
        return false;
    }
    if (!Number(j, "x", a.x, error, where) || !Number(j, "y", a.y, error, where) ||
        !Number(j, "width", a.width, error, where) || !Number(j, "height", a.height, error, where) ||
        !Number(j, "rotation", a.rotation, error, where))
        return false;
    // Has to come after the white default for pictures, so that a colour given in the file
    // replaces it as the tint.
    if (j.contains("color")) {
        std::string e;
        if (!ReadColor(j["color"], a.color, e)) {
            error = where + ": color: " + e;
            return false;
        }
    }
    return true;
}

// A key without "curve" keeps the type already in `curve`; one whose "curve" is not a string ends
// in the unknown curve error.
bool ReadCurve(const Json& key, Curve& curve, std::string& error, const std::string& where) {
    auto it = key.find("curve");
    if (it == key.end()) return true;
    std::string type = it->is_string() ? it->get<std::string>() : "";
    if (type == "linear") curve.type = CurveType::Linear;
    else if (type == "stepped") curve.type = CurveType::Stepped;
    else if (type == "bezier") {
        curve.type = CurveType::Bezier;
        auto c = key.find("c");
        if (c == key.end() || !c->is_array() || c->size() != 4 ||
            !std::all_of(c->begin(), c->end(), [](const Json& v) { return v.is_number(); })) {
            error = where + ": a bezier curve needs \"c\": [x1, y1, x2, y2]";
            return false;
        }
        // Control x values are clamped because the bisection in Curve::Evaluate needs x to rise
        // steadily with u. Control y values stay as written, which lets a curve overshoot its end
        // value: [0.3, 1.5, 0.7, 1] is accepted unchanged.
        curve.x1 = std::clamp((*c)[0].get<float>(), 0.0f, 1.0f);
        curve.y1 = (*c)[1].get<float>();
        curve.x2 = std::clamp((*c)[2].get<float>(), 0.0f, 1.0f);
        curve.y2 = (*c)[3].get<float>();
    } else {
        error = where + ": unknown curve (linear, stepped or bezier)";
        return false;
    }
    return true;
}

// The keys of one timeline: a list of objects with a "time" inside the animation, in order.
bool ReadKeys(const Json& list, float duration, const std::string& where, std::string& error,
              const std::function<bool(const Json&, float, const std::string&)>& readKey) {
    // An empty list is refused, so a timeline that gets stored has at least one key.
    if (!list.is_array() || list.empty()) {
        error = where + ": expected a list of keys";
        return false;
    }
    // Below any legal time, so the first key passes the order check even at time 0.
    float last = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& k = list[i];
        std::string kwhere = where + "[" + std::to_string(i) + "]";
        float time = 0;
        if (!k.is_object()) {
            error = kwhere + ": expected a key object";
            return false;
        }
        if (!Number(k, "time", time, error, kwhere)) return false;
        // The small tolerance lets a last key sit on the end despite rounding: with duration 1,
        // 1.00005 passes and 1.001 fails. Equal times pass, so two keys may share a moment. A key
        // without "time" counts as 0 and therefore fails after any key with a later time.
        if (time < 0 || time > duration + 1e-4f || time < last) {
            error = kwhere + ": time outside the animation or before the key before it";
            return false;
        }
        last = time;
        // The callback runs only after the time has been checked, and it does the storing; its own
        // failure has already filled `error`.
        if (!readKey(k, time, kwhere)) return false;
    }
    return true;
}

// Adds one timeline per bone and property to the animation. The bones must be complete and
// anim.duration read before this runs, since names are resolved to indexes and key times are
// checked here.
bool ReadBoneTimelines(const Json& bones, const SkeletonData& data, Animation& anim, std::string& error,
                       const std::string& where) {
    if (!bones.is_object()) {
        error = where + ": \"bones\" must be an object of timelines by bone";
        return false;
    }
    static const std::pair<const char*, BoneProperty> kProperties[] = {
        {"rotate", BoneProperty::Rotate}, {"translate", BoneProperty::Translate}, {"scale", BoneProperty::Scale}};
    for (auto b = bones.begin(); b != bones.end(); ++b) {
        std::string bwhere = where + ".bones[\"" + b.key() + "\"]";
        int bone = data.FindBoneIndex(b.key());
        if (bone < 0 || !b->is_object()) {
            error = bwhere + ": unknown bone or not an object";
            return false;
        }
        for (auto t = b->begin(); t != b->end(); ++t) {
            auto prop = std::find_if(std::begin(kProperties), std::end(kProperties),
                                     [&](const auto& p) { return t.key() == p.first; });
            if (prop == std::end(kProperties)) {
                error = bwhere + ": unknown timeline \"" + t.key() + "\" (rotate, translate or scale)";
                return false;
            }
            BoneTimeline timeline;
            timeline.bone = bone;
            timeline.property = prop->second;
            // What an axis left out of a key means: no change, which is 1 for a scale and 0 for an
            // angle or offset. A scale key with only "x": 2 becomes (2, 1), not (2, 0), which
            // would flatten the bone.
            const float fallback = prop->second == BoneProperty::Scale ? 1.0f : 0.0f;
            bool ok = ReadKeys(*t, anim.duration, bwhere + "." + t.key(), error,
                               [&](const Json& k, float time, const std::string& kwhere) {
                                   BoneKey key{time, fallback, fallback, {}};
                                   // Rotation uses only the first value, as an angle; translate
                                   // and scale use both, as x and y.
                                   bool read = timeline.property == BoneProperty::Rotate
                                       ? Number(k, "angle", key.a, error, kwhere)
                                       : Number(k, "x", key.a, error, kwhere) && Number(k, "y", key.b, error, kwhere);
                                   if (!read || !ReadCurve(k, key.curve, error, kwhere)) return false;
                                   timeline.keys.push_back(key);
                                   return true;
                               });
            if (!ok) return false;
            anim.bones.push_back(std::move(timeline));
        }
    }
    return true;
}

// The slot counterpart of ReadBoneTimelines, with the same need for finished slots and a known
// duration. Attachment and color keys have different types, so each kind goes to a list of its
// own.
bool ReadSlotTimelines(const Json& slots, const SkeletonData& data, Animation& anim, std::string& error,
                       const std::string& where) {
    if (!slots.is_object()) {
        error = where + ": \"slots\" must be an object of timelines by slot";
        return false;
    }
    for (auto s = slots.begin(); s != slots.end(); ++s) {
        std::string swhere = where + ".slots[\"" + s.key() + "\"]";
        int slot = data.FindSlotIndex(s.key());
        if (slot < 0 || !s->is_object()) {
            error = swhere + ": unknown slot or not an object";
            return false;
        }
        for (auto t = s->begin(); t != s->end(); ++t) {
            // Stays false for an unknown timeline name, so that branch only has to write its
            // message and the shared check below returns.
            bool ok = false;
            if (t.key() == "attachment") {
                AttachmentTimeline timeline{slot, {}};
                ok = ReadKeys(*t, anim.duration, swhere + ".attachment", error,
                              [&](const Json& k, float time, const std::string& kwhere) {
                                  AttachmentKey key{time, false, ""};
                                  auto n = k.find("name");
                                  // Unlike the optional numbers, "name" must be written out: null
                                  // hides the slot and a string names what to show, so leaving it
                                  // out would be ambiguous.
                                  if (n == k.end() || !(n->is_null() || n->is_string())) {
                                      error = kwhere + ": \"name\" must be an attachment name or null";
                                      return false;
                                  }
                                  key.hidden = n->is_null();
                                  if (!key.hidden) key.name = n->get<std::string>();
                                  timeline.keys.push_back(std::move(key));
                                  return true;
                              });
                if (ok) anim.attachments.push_back(std::move(timeline));
            } else if (t.key() == "color") {
                ColorTimeline timeline{slot, {}};
                ok = ReadKeys(*t, anim.duration, swhere + ".color", error,
                              [&](const Json& k, float time, const std::string& kwhere) {
                                  ColorKey key{time, Color::White(), {}};
                                  std::string e;
                                  // The colour is required too; the white in the new key is just a
                                  // starting value and never stands in for a missing one.
                                  if (!k.contains("color") || !ReadColor(k["color"], key.color, e)) {
                                      error = kwhere + ": needs a \"color\" " + e;
                                      return false;
                                  }
                                  if (!ReadCurve(k, key.curve, error, kwhere)) return false;
                                  timeline.keys.push_back(key);
                                  return true;
                              });
                if (ok) anim.colors.push_back(std::move(timeline));
            } else {
                error = swhere + ": unknown timeline \"" + t.key() + "\" (attachment or color)";
            }
            if (!ok) return false;
        }
    }
    return true;
}

// Names of data files come from data; keep them inside the skeletons folder.
bool SafeName(const std::string& name) {
    // Subfolders are allowed, so "heroes/knight" passes, while "../knight" and "/knight" fail
    // here. A backslash or a colon fails the character test below.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold
        // for bytes outside ASCII.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ' || c == '/' || c == '.';
    });
}

} // namespace

// Fills a new object and returns it only when all sections have passed, so a caller gets either
// complete data or null with `error` set. Sections may be missing, and top-level keys not read
// here are ignored.
std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const Json& doc, const std::string& name,
                                                           std::string& error) {
    auto data = std::make_shared<SkeletonData>();
    data->name_ = name;
    if (!doc.is_object()) {
        error = "expected an object";
        return nullptr;
    }

    // Bones: parents come before their children.
    if (auto bones = doc.find("bones"); bones != doc.end()) {
        if (!bones->is_array()) {
            error = "\"bones\" must be a list";
            return nullptr;
        }
        for (size_t i = 0; i < bones->size(); ++i) {
            const Json& b = (*bones)[i];
            std::string where = "bones[" + std::to_string(i) + "]";
            if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
                error = where + ": needs a \"name\"";
                return nullptr;
            }
            BoneData bone;
            bone.name = b["name"].get<std::string>();
            // Bones are referred to by name in the rest of the document, and a lookup stops at the
            // first match, so a second bone of that name could never be reached.
            if (data->FindBoneIndex(bone.name) >= 0) {
                error = where + ": bone \"" + bone.name + "\" appears twice";
                return nullptr;
            }
            std::string parent;
            if (!Text(b, "parent", parent, error, where)) return nullptr;
            if (!parent.empty()) {
                // The list holds only the bones read so far, so a parent's index is lower than its
                // child's. Skeleton::UpdateWorldTransform relies on this order, and it also rules
                // out cycles: a bone naming itself or a later bone is unknown here.
                bone.parent = data->FindBoneIndex(parent);
                if (bone.parent < 0) {
                    error = where + ": unknown parent \"" + parent + "\" (parents come first)";
                    return nullptr;
                }
            } else if (i > 0) {
                // A later bone without a parent hangs from bone 0, so moving or flipping the first
                // bone carries the whole skeleton.
                bone.parent = 0;
            }
            if (!Number(b, "x", bone.x, error, where) || !Number(b, "y", bone.y, error, where) ||
                !Number(b, "rotation", bone.rotation, error, where) ||
                !Number(b, "scaleX", bone.scaleX, error, where) || !Number(b, "scaleY", bone.scaleY, error, where))
                return nullptr;
            data->bones_.push_back(std::move(bone));
        }
    }
    // A skeleton without bones still gets one, which the slots below need: they read bones_[0] for
    // their default.
    if (data->bones_.empty()) data->bones_.push_back(BoneData{"root"});

    if (auto slots = doc.find("slots"); slots != doc.end()) {
        if (!slots->is_array()) {
            error = "\"slots\" must be a list";
            return nullptr;
        }
        for (size_t i = 0; i < slots->size(); ++i) {
            const Json& s = (*slots)[i];
            std::string where = "slots[" + std::to_string(i) + "]";
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                error = where + ": needs a \"name\"";
                return nullptr;
            }
            SlotData slot;
            slot.name = s["name"].get<std::string>();
            // The first bone is the default, set before Text so that an absent "bone" leaves it in
            // place.
            std::string bone = data->bones_[0].name;
            if (!Text(s, "bone", bone, error, where)) return nullptr;
            slot.bone = data->FindBoneIndex(bone);
            if (slot.bone < 0) {
                error = where + ": unknown bone \"" + bone + "\"";
                return nullptr;
            }
            if (s.contains("color")) {
                std::string e;
                if (!ReadColor(s["color"], slot.color, e)) {
                    error = where + ": color: " + e;
                    return nullptr;
                }
            }
            data->slots_.push_back(std::move(slot));
        }
    }

    if (auto skins = doc.find("skins"); skins != doc.end()) {
        if (!skins->is_object()) {
            error = "\"skins\" must be an object of skins by name";
            return nullptr;
        }
        for (auto it = skins->begin(); it != skins->end(); ++it) {
            std::string where = "skins[\"" + it.key() + "\"]";
            if (!it->is_object()) {
                error = where + ": expected attachments by slot";
                return nullptr;
            }
            Skin skin(it.key());
            for (auto at = it->begin(); at != it->end(); ++at) {
                // A skin may leave slots out but may not name one the skeleton lacks, so a
                // misspelt slot fails the load instead of silently showing nothing.
                if (data->FindSlotIndex(at.key()) < 0) {
                    error = where + ": unknown slot \"" + at.key() + "\"";
                    return nullptr;
                }
                Attachment a;
                if (!ReadAttachment(*at, at.key(), a, error, where + "[\"" + at.key() + "\"]")) return nullptr;
                skin.SetAttachment(at.key(), std::move(a));
            }
            data->skins_.push_back(std::move(skin));
        }
    }

    if (auto events = doc.find("events"); events != doc.end()) {
        if (!events->is_object()) {
            error = "\"events\" must be an object of events by name";
            return nullptr;
        }
        for (auto it = events->begin(); it != events->end(); ++it) {
            std::string where = "events[\"" + it.key() + "\"]";
            EventData ev;
            ev.name = it.key();
            if (!it->is_object()) {
                error = where + ": expected an object";
                return nullptr;
            }
            if (it->contains("int")) {
                // Checked apart from Number, which would take fractions: 2 is accepted, but 2.5
                // and even 2.0 are refused because the parser stores them as floating point.
                if (!(*it)["int"].is_number_integer()) {
                    error = where + ": \"int\" must be an integer";
                    return nullptr;
                }
                ev.intValue = (*it)["int"].get<int>();
            }
            if (!Number(*it, "float", ev.floatValue, error, where) ||
                !Text(*it, "string", ev.stringValue, error, where))
                return nullptr;
            data->events_.push_back(std::move(ev));
        }
    }

    if (auto anims = doc.find("animations"); anims != doc.end()) {
        if (!anims->is_object()) {
            error = "\"animations\" must be an object of animations by name";
            return nullptr;
        }
        for (auto it = anims->begin(); it != anims->end(); ++it) {
            std::string where = "animations[\"" + it.key() + "\"]";
            if (!it->is_object()) {
                error = where + ": expected an object";
                return nullptr;
            }
            Animation anim;
            anim.name = it.key();
            // Read before the events and timelines, whose times are checked against it.
            if (!Number(*it, "duration", anim.duration, error, where)) return nullptr;
            if (anim.duration < 0) {
                error = where + ": negative duration";
                return nullptr;
            }
            if (auto evs = it->find("events"); evs != it->end()) {
                if (!evs->is_array()) {
                    error = where + ": \"events\" must be a list";
                    return nullptr;
                }
                for (size_t i = 0; i < evs->size(); ++i) {
                    const Json& e = (*evs)[i];
                    std::string ewhere = where + ".events[" + std::to_string(i) + "]";
                    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                        error = ewhere + ": needs a \"name\"";
                        return nullptr;
                    }
                    std::string evName = e["name"].get<std::string>();
                    // Definitions may come from the "events" section or from an animation read
                    // earlier.
                    const EventData* def = data->FindEvent(evName);
                    if (!def) {
                        // An event only named in an animation gets a definition of its own.
                        data->events_.push_back(EventData{evName});
                        def = &data->events_.back();
                    }
                    AnimationEvent key;
                    key.data = def;
                    // The key starts with the definition's values and replaces only what it states
                    // itself: with a definition of int 3, a key that gives just "float" still
                    // carries int 3.
                    key.intValue = def->intValue;
                    key.floatValue = def->floatValue;
                    key.stringValue = def->stringValue;
                    if (!Number(e, "time", key.time, error, ewhere)) return nullptr;
                    // Both ends are allowed, but without the tolerance that timeline keys get: for
                    // a duration of 1, an event at 1 passes and one at 1.00005 fails.
                    if (key.time < 0 || key.time > anim.duration) {
                        error = ewhere + ": time outside the animation";
                        return nullptr;
                    }
                    if (e.contains("int")) {
                        if (!e["int"].is_number_integer()) {
                            error = ewhere + ": \"int\" must be an integer";
                            return nullptr;
                        }
                        key.intValue = e["int"].get<int>();
                    }
                    if (!Number(e, "float", key.floatValue, error, ewhere) ||
                        !Text(e, "string", key.stringValue, error, ewhere))
                        return nullptr;
                    anim.events.push_back(std::move(key));
                }
                // Events may be listed in any order, unlike timeline keys. The stable sort keeps
                // file order among equal times: 0.5, 0.2, 0.5 becomes 0.2 and then the two 0.5
                // events as written.
                std::stable_sort(anim.events.begin(), anim.events.end(),
                                 [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            }
            if (auto bones = it->find("bones"); bones != it->end())
                if (!ReadBoneTimelines(*bones, *data, anim, error, where)) return nullptr;
            if (auto slots = it->find("slots"); slots != it->end())
                if (!ReadSlotTimelines(*slots, *data, anim, error, where)) return nullptr;
            // One animation with timelines is enough to set this for the whole skeleton, and later
            // ones cannot clear it. It must be asked before the next line moves the animation
            // away.
            data->animated_ = data->animated_ || anim.HasTimelines();
            data->animations_.push_back(std::move(anim));
        }
    }
    return data;
}

// Returns null when the name is refused or the file is missing or broken; the reason goes to the
// log.
std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
    Engine& engine = Engine::Get();
    auto& cache = engine.GetService<SkeletonDataCache>();
    // A hit may be null, from an earlier failure under this name. Files changed after their first
    // load are not read again while the entry stays in the cache.
    if (auto it = cache.loaded.find(name); it != cache.loaded.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (!SafeName(name)) {
        Log::Error("Skeleton data name \"{}\" is not allowed", name);
    } else {
        std::string path = engine.dataDir() + "/skeletons/" + name + ".json";
        std::ifstream in(path);
        if (!in) {
            Log::Error("Skeleton data \"{}\" not found ({})", name, path);
        } else {
            // Parsing with exceptions turned off reports bad JSON as a discarded value, which has
            // to be tested before FromJson sees the document.
            Json doc = Json::parse(in, nullptr, false);
            std::string error;
            // The assignment inside the condition leaves `data` null when FromJson fails, and that
            // null is what gets cached below.
            if (doc.is_discarded()) Log::Error("{}: not valid JSON", path);
            else if (!(data = FromJson(doc, name, error))) Log::Error("{}: {}", path, error);
        }
    }
    cache.loaded[name] = data; // a broken file is reported once
    return data;
}

// Also called by FromJson while the list is still growing, where -1 means "not read yet" as well
// as "unknown". Names must match exactly, case included.
int SkeletonData::FindBoneIndex(const std::string& n) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == n) return static_cast<int>(i);
    return -1;
}

// Returns the first match or -1; skins and slot timelines use it to refuse names the skeleton
// lacks.
int SkeletonData::FindSlotIndex(const std::string& n) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == n) return static_cast<int>(i);
    return -1;
}

// Null for an unknown name, which Skeleton::SetSkin turns into a warning while keeping its current
// skin.
const Skin* SkeletonData::FindSkin(const std::string& n) const {
    for (auto& s : skins_)
        if (s.name() == n) return &s;
    return nullptr;
}

// Null tells FromJson that an animation uses an event with no definition yet, so it adds one.
const EventData* SkeletonData::FindEvent(const std::string& n) const {
    for (auto& e : events_)
        if (e.name == n) return &e;
    return nullptr;
}

// A linear search in stored order that gives null for an unknown name, so callers must check
// before use.
const Animation* SkeletonData::FindAnimation(const std::string& n) const {
    for (auto& a : animations_)
        if (a.name == n) return &a;
    return nullptr;
}

} // namespace eng
