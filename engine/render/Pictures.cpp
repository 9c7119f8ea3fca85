#include "engine/render/Pictures.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Black text on light pictures, white on dark ones.
Color ContrastOn(Color c) {
    float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return luminance > 0.55f ? Color::Black() : Color::White();
}

bool ReadPicture(const std::string& name, const Json& j, Picture& out, std::string& err) {
    if (!j.is_object()) {
        err = "expected object";
        return false;
    }
    out = {};
    out.name = name;
    LoadContext ctx;
    std::string e;
    bool labelColorSet = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "shape") {
            std::string s = it->is_string() ? it->get<std::string>() : "";
            if (s == "rect") out.shape = PictureShape::Rect;
            else if (s == "rounded") out.shape = PictureShape::Rounded;
            else if (s == "ellipse") out.shape = PictureShape::Ellipse;
            else if (s == "star") out.shape = PictureShape::Star;
            else {
                err = "field \"shape\": expected \"rect\", \"rounded\", \"ellipse\" or \"star\"";
                return false;
            }
        } else if (key == "color") {
            if (!ReadColor(*it, out.color, e)) {
                err = "field \"color\": " + e;
                return false;
            }
        } else if (key == "labelColor") {
            if (!ReadColor(*it, out.labelColor, e)) {
                err = "field \"labelColor\": " + e;
                return false;
            }
            labelColorSet = true;
        } else if (key == "label") {
            if (!ReadField(*it, out.label, ctx, e)) {
                err = "field \"label\": " + e;
                return false;
            }
        } else if (key == "size") {
            if (it->is_number()) out.size = {it->get<float>(), it->get<float>()};
            else if (!ReadField(*it, out.size, ctx, e)) {
                err = "field \"size\": " + e;
                return false;
            }
            if (out.size.x < 0 || out.size.y < 0) {
                err = "field \"size\": must not be negative";
                return false;
            }
        } else if (key == "radius") {
            if (!ReadField(*it, out.radius, ctx, e)) {
                err = "field \"radius\": " + e;
                return false;
            }
        } else {
            err = "unknown field \"" + key + "\"";
            return false;
        }
    }
    if (!labelColorSet) out.labelColor = ContrastOn(out.color);
    return true;
}
} // namespace

void PictureTable::Read(const Json& doc, const std::string& file) {
    pictures_.clear();
    layers_.clear();
    layerRank_.clear();
    if (!doc.is_object()) {
        Log::Error("{}: expected an object with \"pictures\"; no pictures loaded", file);
    } else {
        if (auto it = doc.find("sortingLayers"); it != doc.end()) {
            if (!it->is_array()) Log::Error("{}: \"sortingLayers\" must be a list of names", file);
            else
                for (const auto& l : *it) {
                    if (!l.is_string()) {
                        Log::Error("{}: a sorting layer name is not text; skipped", file);
                        continue;
                    }
                    std::string name = l.get<std::string>();
                    if (layerRank_.count(name)) continue;
                    layerRank_[name] = static_cast<int>(layers_.size());
                    layers_.push_back(name);
                }
        }
        if (auto it = doc.find("pictures"); it != doc.end()) {
            if (!it->is_object()) Log::Error("{}: \"pictures\" must be an object of name -> picture", file);
            else
                for (auto p = it->begin(); p != it->end(); ++p) {
                    Picture pic;
                    std::string err;
                    if (ReadPicture(p.key(), p.value(), pic, err)) pictures_[p.key()] = std::move(pic);
                    else Log::Error("{}: picture \"{}\": {}; skipped", file, p.key(), err);
                }
        }
    }
    if (!layerRank_.count("Default")) {
        layers_.insert(layers_.begin(), "Default");
        for (auto& [name, rank] : layerRank_) ++rank;
        layerRank_["Default"] = 0;
    }
}

void PictureTable::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Warning("{}: cannot open; every picture draws as a magenta box", path);
        Read(Json::object(), path);
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    Json doc = Json::parse(ss.str(), nullptr, false, true);
    if (doc.is_discarded()) {
        Log::Error("{}: not valid JSON; every picture draws as a magenta box", path);
        Read(Json::object(), path);
        return;
    }
    Read(doc, path);
}

const Picture& PictureTable::Find(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    auto it = missing_.find(name);
    if (it == missing_.end()) {
        Log::Warning("Unknown picture \"{}\": drawn as a magenta box", name);
        Picture p;
        p.name = name;
        p.color = {1, 0, 1, 1};
        p.label = name.substr(0, 12);
        p.labelColor = Color::Black();
        it = missing_.emplace(name, std::move(p)).first;
    }
    return it->second;
}

int PictureTable::SortingLayerRank(const std::string& layer) {
    if (auto it = layerRank_.find(layer); it != layerRank_.end()) return it->second;
    if (unknownLayers_.insert(layer).second) Log::Warning("Unknown sorting layer \"{}\": drawn in \"Default\"", layer);
    auto d = layerRank_.find("Default");
    return d == layerRank_.end() ? 0 : d->second;
}

} // namespace eng
