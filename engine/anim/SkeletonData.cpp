#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {

const Attachment* Skin::GetAttachment(const std::string& slot) const {
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
    for (auto& [slot, attachment] : other.attachments_) attachments_[slot] = attachment;
}

namespace {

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
    a.name = slot;
    std::string shape = "box";
    if (!Text(j, "name", a.name, error, where) || !Text(j, "shape", shape, error, where)) return false;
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
    if (j.contains("color")) {
        std::string e;
        if (!ReadColor(j["color"], a.color, e)) {
            error = where + ": color: " + e;
            return false;
        }
    }
    return true;
}

// Names of data files come from data; keep them inside the skeletons folder.
bool SafeName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ' || c == '/' || c == '.';
    });
}

} // namespace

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
            if (data->FindBoneIndex(bone.name) >= 0) {
                error = where + ": bone \"" + bone.name + "\" appears twice";
                return nullptr;
            }
            std::string parent;
            if (!Text(b, "parent", parent, error, where)) return nullptr;
            if (!parent.empty()) {
                bone.parent = data->FindBoneIndex(parent);
                if (bone.parent < 0) {
                    error = where + ": unknown parent \"" + parent + "\" (parents come first)";
                    return nullptr;
                }
            } else if (i > 0) {
                bone.parent = 0;
            }
            if (!Number(b, "x", bone.x, error, where) || !Number(b, "y", bone.y, error, where) ||
                !Number(b, "rotation", bone.rotation, error, where) ||
                !Number(b, "scaleX", bone.scaleX, error, where) || !Number(b, "scaleY", bone.scaleY, error, where))
                return nullptr;
            data->bones_.push_back(std::move(bone));
        }
    }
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
                    const EventData* def = data->FindEvent(evName);
                    if (!def) {
                        // An event only named in an animation gets a definition of its own.
                        data->events_.push_back(EventData{evName});
                        def = &data->events_.back();
                    }
                    AnimationEvent key;
                    key.data = def;
                    key.intValue = def->intValue;
                    key.floatValue = def->floatValue;
                    key.stringValue = def->stringValue;
                    if (!Number(e, "time", key.time, error, ewhere)) return nullptr;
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
                std::stable_sort(anim.events.begin(), anim.events.end(),
                                 [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            }
            data->animations_.push_back(std::move(anim));
        }
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
    Engine& engine = Engine::Get();
    auto& cache = engine.GetService<SkeletonDataCache>();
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
            Json doc = Json::parse(in, nullptr, false);
            std::string error;
            if (doc.is_discarded()) Log::Error("{}: not valid JSON", path);
            else if (!(data = FromJson(doc, name, error))) Log::Error("{}: {}", path, error);
        }
    }
    cache.loaded[name] = data; // a broken file is reported once
    return data;
}

int SkeletonData::FindBoneIndex(const std::string& n) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == n) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlotIndex(const std::string& n) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == n) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(const std::string& n) const {
    for (auto& s : skins_)
        if (s.name() == n) return &s;
    return nullptr;
}

const EventData* SkeletonData::FindEvent(const std::string& n) const {
    for (auto& e : events_)
        if (e.name == n) return &e;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(const std::string& n) const {
    for (auto& a : animations_)
        if (a.name == n) return &a;
    return nullptr;
}

} // namespace eng
